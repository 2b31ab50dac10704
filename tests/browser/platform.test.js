import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, readFileSync } from 'node:fs';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { gzipSync } from 'node:zlib';
import { inEachEngine, pixelsOf, Tab } from './engines.js';
import { built, eventually, Site, startStandIn } from './harness.js';

const [RED, GREEN, BLUE] = [[255, 0, 0], [0, 255, 0], [0, 0, 255]];
const NOTHING = '(nothing)';

/** The site with Probe.cpp in the game's place; `prepare` runs before the page loads. */
async function openProbe(t, { query, device, prepare = async () => {} } = {}) {
    const site = await Site.open(t, await startStandIn(t), device);
    const { page } = site;
    await site.replaceProgram('probe');
    await prepare(page);
    await page.addInitScript(() => {
        window.reports = {};
        window.report = (name, ...values) => (reports[name] = values);
    });

    const heard = async (name) => {
        await page.waitForFunction((name) => reports[name], name);
        return page.evaluate((name) => [reports[name], delete reports[name]][0], name);
    };
    const ask = async (name, ...values) => {
        await page.evaluate(([name, values]) => brindel[name](...values), [name, values]);
        return heard(name);
    };
    const load = async () => {
        await site.load(query);
        await heard('ready');
    };
    await load();
    return { site, page, heard, ask, load };
}

test('draws, takes a click, rests when idle and survives a lost context', async (t) => {
    const { site, page, heard, ask } = await openProbe(t);
    await ask('write', 'I');
    await eventually(() => site.colorAt(50, 50), RED);
    await eventually(() => site.colorAt(150, 50), BLUE);

    // Each question is itself followed by a frame.
    const waitFrames = (count) => page.evaluate(async (count) => {
        while (count-- > 0) await new Promise(requestAnimationFrame);
    }, count);
    await eventually(async () => {
        const before = await ask('frames');
        await waitFrames(10);
        return (await ask('frames')) - before;
    }, 1);

    // Until the program hears of the loss, the driver fails each shader that it makes: that is no fault to tell of.
    await site.loseContext({
        unheard: async () => {
            await ask('cover');
            const before = await ask('frames');
            await eventually(async () => (await ask('frames')) > before);
        },
        meanwhile: async () => {
            await site.click(50, 50);
            await heard('tapped');
        },
    });
    await eventually(() => site.colorAt(50, 50), GREEN);
    await eventually(() => site.colorAt(150, 50), GREEN);
    await eventually(() => site.colorAt(200, 250), GREEN);
});

test('a picture that can\'t be decoded fails alone', async (t) => {
    const { page, heard } = await openProbe(t);
    const files = { broken: 'not a picture', cut: 'cut picture', picture: 'picture' };
    // Asked together, so that all are on their way at once.
    await page.evaluate((files) => Object.entries(files).forEach(([name, file]) => brindel.decode(file, name)), files);
    assert.deepEqual(await heard('broken'), [NOTHING]);
    assert.deepEqual(await heard('cut'), [NOTHING]);
    assert.deepEqual(await heard('picture'), ['2x1']);
});

/**
 * One worker in the place of those that the page starts (it starts one where the browser reports two cores), which
 * answers each picture as `workers` says: 'refuse' at once with nothing, which leaves the picture to the page;
 * 'never'; or 'in turn', one after another 3 s apart, with 3 x 3 pixels, which the page's own decoder doesn't make of
 * these files. It refuses the probe's own picture, so that the worker holds none when a test starts. With
 * `pageSilent`, the page's own decoder never answers either. `posted` counts the pictures sent, `ended` the workers
 * ended.
 */
const fakeWorkers = (page, { pageSilent = false } = {}) =>
    page.addInitScript((pageSilent) => {
        Object.assign(window, { posted: 0, ended: 0, workers: 'refuse' });
        Object.defineProperty(navigator, 'hardwareConcurrency', { get: () => 2 });
        window.Worker = class {
            #free = 0;
            postMessage({ id }) {
                posted++;
                const answer = (image) => this.onmessage({ data: { id, image } });
                if (workers === 'refuse') setTimeout(() => answer(null));
                if (workers !== 'in turn') return;
                this.#free = Math.max(this.#free, Date.now()) + 3_000;
                setTimeout(() => answer({ width: 3, height: 3, data: new Uint8ClampedArray(36) }), this.#free - Date.now());
            }
            terminate() {
                ended++;
            }
        };
        if (pageSilent) window.createImageBitmap = () => new Promise(() => {});
    }, pageSilent);

/** The probe on a fake clock and `fakeWorkers`, once the worker has answered the probe's own picture. */
async function openProbeWithFakeWorkers(t, options) {
    const probe = await openProbe(t, {
        prepare: async (page) => {
            await page.clock.install();
            await fakeWorkers(page, options);
        },
    });
    await eventually(() => probe.page.evaluate(() => posted), 1);
    return probe;
}

test('what a worker can\'t decode, the page decodes', async (t) => {
    const { page, heard } = await openProbe(t, { prepare: (page) => fakeWorkers(page) });
    await page.evaluate(() => ['cut picture', 'picture'].forEach((file) => brindel.decode(file, file)));
    assert.deepEqual(await heard('cut picture'), [NOTHING]);
    assert.deepEqual(await heard('picture'), ['2x1']);
});

test('a dozen pictures queued on one slow worker all come from it', async (t) => {
    const { page, heard } = await openProbeWithFakeWorkers(t);
    const names = Array.from({ length: 12 }, (_, i) => `picture ${i + 1}`);
    await page.evaluate((names) => {
        workers = 'in turn';
        names.forEach((name) => brindel.decode('picture', name));
    }, names);
    await eventually(() => page.evaluate(() => posted), 1 + names.length);
    // The last comes 36 s after they were asked for, long past the limit of one picture's decoding.
    await page.clock.runFor(37_000);
    for (const name of names) assert.deepEqual(await heard(name), ['3x3'], name);
    assert.equal(await page.evaluate(() => ended), 0);
});

// A silent worker is ended once it has held a picture for the whole limit, and the page decodes the picture; where
// the page's own decoder is silent too, the picture fails once that has had the limit.
for (const { pageSilent, answer, after } of [
    { pageSilent: false, answer: '2x1', after: 20_000 },
    { pageSilent: true, answer: NOTHING, after: 40_000 },
]) {
    test(`a picture that no worker answers ${pageSilent ? 'fails once the page can\'t decode it either' : 'is decoded by the page'}`, async (t) => {
        const { page, heard } = await openProbeWithFakeWorkers(t, { pageSilent });
        await page.evaluate(() => {
            workers = 'never';
            brindel.decode('picture', 'picture');
        });
        await eventually(() => page.evaluate(() => posted), 2);
        await page.clock.runFor(after - 1_000);
        assert.equal(await page.evaluate(() => 'picture' in reports), false, 'answered before the limit');
        await page.clock.runFor(1_000);
        assert.deepEqual(await heard('picture'), [answer]);
        assert.equal(await page.evaluate(() => ended), 1);
    });
}

test('a dense touch screen gets true pixels and takes a finger', async (t) => {
    const { site, page, heard } = await openProbe(t, { device: { deviceScaleFactor: 2, hasTouch: true } });
    const size = () => site.canvas.evaluate(({ width, height }) => [width, height]);
    assert.deepEqual(await size(), [1920, 1600]);

    await page.touchscreen.tap(...(await site.place(45, 45)));
    await heard('tapped');

    await page.setViewportSize({ width: 480, height: 900 });
    await eventually(size, [960, 800]);
    await eventually(() => site.colorAt(50, 50), GREEN);
});

test('values cross the page bridge both ways, and never as code', async (t) => {
    const { page, ask } = await openProbe(t, { query: '?v=%C4%9F%261' });
    assert.deepEqual(await ask('parameter', 'v'), ['ğ&1']);

    await page.evaluate(() => {
        window.host = { name: 'host', join(...texts) { return [this.name, ...texts].join('|'); } };
    });
    const hostile = '"); throw 1; // مرحبا 🎲';
    assert.deepEqual(await ask('call', 'host.join', hostile, { id: 7 }, null), [`host|${hostile}|{"id":7}|`]);
    assert.deepEqual(await ask('call', 'host.missing'), [NOTHING]);
    assert.deepEqual(await ask('call', '(() => 1)'), [NOTHING]);
    assert.deepEqual(await ask('run', '[6 * 7]'), ['[42]']);
    assert.deepEqual(await ask('run', 'throw 1'), [NOTHING]);
});

test('requests keep their limits, and a stream carries any bytes', async (t) => {
    const { site, page, ask, load } = await openProbe(t);
    const [answering, silent] = [`${site.address}/answering`, `${site.address}/silent`];
    await page.route(answering, (route) => route.fulfill({ status: 201, body: route.request().postData() ?? '12345' }));
    await page.route(silent, () => {});

    assert.deepEqual(await ask('get', answering, 60_000, 5), ['201', '12345']);
    assert.deepEqual(await ask('get', answering, 60_000, 4), ['0', '']);
    assert.deepEqual(await ask('get', silent, 30, 5), ['0', '']);
    assert.deepEqual(await ask('get', 'data:,12345', 60_000, 5), ['0', '']);
    assert.match((await ask('upload', answering))[1], /name="to"\r\n\r\na&b.*filename="wall.png"/s);

    await ask('stream', 'ftp://127.0.0.1/');
    const messages = [];
    await page.routeWebSocket(/echo/, (socket) =>
        socket.onMessage((bytes) => (messages.push([...bytes]) === 1 ? socket.send(Buffer.from([200, 0, 1])) : socket.close())),
    );
    await load();
    await ask('stream', `${site.address.replace('http', 'ws')}/echo`);
    assert.deepEqual(messages, [[0, 255], [200, 0, 1]]);
});

test('options and files outlive the page, and damaged options read as empty', async (t) => {
    const { page, ask, load } = await openProbe(t);
    await ask('store', 'skins/oak', 'meşe');
    await ask('load', 'skins/oak');
    await load();
    assert.deepEqual(await ask('load', 'skins/oak'), ['meşe', 'meşe']);

    await page.evaluate(() => localStorage.setItem('brindel', '[["skins/oak'));
    assert.deepEqual(await ask('load', 'skins/oak'), ['meşe', NOTHING]);
});

test('text is set in our fonts, and typed into a real input element', async (t) => {
    const { page, ask, heard } = await openProbe(t);
    const width = async (text, face) => Number((await ask('measure', text, face, 0))[0]);
    assert.notEqual(await width('Şeş Нарды', 'myriad_bold'), await width('Şeş Нарды', 'myriad_semi_bold'));
    // A page sets semi-bold Arabic in the bold face, which it has anyway.
    await page.evaluate(() => document.fonts.load('16px brindel-bold-arabic', 'ب'));
    await eventually(async () => (await width('طاولة', 'myriad_bold')) === (await width('طاولة', 'myriad_semi_bold')));
    assert.ok((await width('بببب', 'myriad_bold_ar')) < 3 * (await width('ب', 'myriad_bold_ar')), 'Arabic joins');

    const wrapped = async (room) => (await ask('measure', 'şeş beş dubara', 'myriad_bold', (await width(room, 'myriad_bold')) + 1)).slice(1);
    assert.deepEqual(await wrapped('şeş beş'), ['2', '']);
    assert.equal((await wrapped('duba'))[1], 'split');

    await ask('edit');
    await page.keyboard.insertText('ğ Ж م!');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Enter');
    assert.deepEqual(await heard('submitted'), ['ğ Ж م']);
    await page.keyboard.press('Escape');
    await heard('ended');
    assert.equal(await page.locator('input').count(), 0);
});

test('the Arabic face comes with the first Arabic text, which is measured again once it has come', async (t) => {
    const { page, ask } = await openProbe(t);
    const fonts = () => page.evaluate(() => performance.getEntriesByType('resource')
        .map(({ name }) => new URL(name).pathname).filter((name) => name.startsWith('/fonts/')).sort());
    assert.deepEqual(await fonts(), ['/fonts/bold.woff2', '/fonts/script.woff2', '/fonts/semi-bold.woff2']);
    const width = async () => Number((await ask('measure', 'طاولة', 'myriad_bold_ar', 0))[0]);
    const before = await width();
    await eventually(async () => (await fonts()).includes('/fonts/bold-arabic.woff2'));
    // Set in the face now, not in the one that stood in for it: the measure kept from before it came is gone.
    await eventually(async () => (await width()) !== before);
});

test('the whole game is at most 1 MB compressed', async (t) => {
    const size = gzipSync(await readFile(built('web/site/brindel.wasm'))).length;
    t.diagnostic(`the wasm compressed: ${size} bytes, at most 1,000,000`);
    assert.ok(size <= 1_000_000, `${size} bytes`);
});

test('the page asks for each file of the site once, by an address that follows its content', async (t) => {
    const site = await Site.open(t, await startStandIn(t));
    const { page } = site;
    const asked = [];
    page.on('request', (request) => asked.push(new URL(request.url())));
    let sent = '';
    page.on('websocket', (socket) => socket.on('framesent', ({ payload }) => (sent += payload.toString('latin1'))));

    await site.load();
    await eventually(() => sent.includes('onlinePlayerCount'));

    // The page and its settings keep their names; the content host and the services are not the site's files.
    const files = asked.filter(({ origin, pathname }) => origin === new URL(site.address).origin &&
        !['/', '/settings.json'].includes(pathname) && existsSync(built('web/site', pathname)));
    assert.ok(files.length > 20, `${files.length} files`);
    for (const { pathname, searchParams } of files) {
        const hash = createHash('sha256').update(await readFile(built('web/site', pathname))).digest('hex');
        assert.equal(searchParams.get('v'), hash.slice(0, 16), pathname);
    }
    // What the page preloads is what the program takes.
    const times = (name) => files.filter(({ pathname }) => pathname === name).length;
    assert.equal(times('/brindel.wasm'), 1);
    assert.equal(times('/bundle/app/splash.avif'), 1);
});

test('the site\'s layout keeps no file that its sources no longer hold', async (t) => {
    const folder = await mkdtemp(path.join(tmpdir(), 'brindel-site-'));
    t.after(() => rm(folder, { recursive: true, force: true }));
    const [content, site] = ['content', 'site'].map((name) => path.join(folder, name));
    const write = async (file, text = '') => {
        await mkdir(path.dirname(file), { recursive: true });
        await writeFile(file, text);
    };
    await write(path.join(content, '2x/board.xml'), '<board/>');
    await write(path.join(content, 'app/splash.xml'), '<splash/>');
    const left = ['old.js', 'browser/old.js', 'bundle/2x/old.xml', 'fonts/old.woff2'];
    for (const name of [...left, 'brindel.wasm']) await write(path.join(site, name));

    const source = path.dirname(built());
    execFileSync('cmake', [`-DSOURCE=${source}`, `-DCONTENT=${content}`, `-DSITE=${site}`,
        '-DMADE=brindel.js;brindel.wasm', '-P', path.join(source, 'cmake/Site.cmake')]);
    const page = await readFile(path.join(site, 'index.html'), 'utf8');
    for (const name of left) {
        assert.equal(existsSync(path.join(site, name)), false, name);
        assert.ok(!page.includes(name), name);
    }
    for (const name of ['brindel.wasm', 'bundle/2x/board.xml', 'browser/start.js']) {
        assert.ok(page.includes(`"./${name}?v=`), name);
    }
});

/** Each sound's true length in seconds, as the content build makes it: the length of its track. */
function soundLengths() {
    const source = readFileSync(new URL('../../art/props/sound/Sounds.cpp', import.meta.url), 'utf8');
    const published = source.slice(source.indexOf('void publishSounds'));
    return Object.fromEntries([...published.matchAll(/"(\w+)", (\w+)\(\)/g)].map(([, name, maker]) => {
        const body = source.slice(source.indexOf(`Track ${maker}() {`));
        const length = body.match(/Track track\(([\w.]+)\);/)[1];
        return [name, Number(body.match(new RegExp(`${length} = ([\\d.]+);`))?.[1] ?? length)];
    }));
}

inEachEngine('each sound decodes at its length', async (t, engine) => {
    const tab = await Tab.open(t, engine, await startStandIn(t));
    await tab.step('start-up', () => tab.load());
    const lengths = soundLengths();
    assert.equal(Object.keys(lengths).length, 8);
    const decoded = await tab.step('decoding', () => tab.evaluate(async (names) => {
        const durations = {};
        for (const name of names) {
            const file = await (await fetch(`bundle/app/sounds/${name}.mp3`)).arrayBuffer();
            // As the page decodes them.
            durations[name] = (await new OfflineAudioContext(1, 1, 44100).decodeAudioData(file)).duration;
        }
        return durations;
    }, Object.keys(lengths)));
    t.diagnostic(`${engine}: ${Object.entries(decoded).map(([name, seconds]) => `${name} ${seconds.toFixed(3)} s`).join(', ')}`);
    for (const [name, length] of Object.entries(lengths)) {
        assert.ok(Math.abs(decoded[name] - length) <= 0.005, `[${engine}] ${name}: ${decoded[name]} s, not ${length} s`);
    }
});

/** An AVIF file's pixels as libavif reads them, as the desktop does: premultiplied, rounded as the program rounds. */
async function pixelsAsTheDesktopReads(file) {
    const folder = await mkdtemp(path.join(tmpdir(), 'brindel-avif-'));
    try {
        const png = path.join(folder, 'decoded.png');
        execFileSync('avifdec', ['--depth', '8', file, png], { stdio: 'ignore' });
        const { width, height, rgba } = pixelsOf(await readFile(png));
        const data = new Uint8Array(width * height * 4);
        for (let y = 0; y < height; y++) {
            for (let x = 0; x < width; x++) {
                const [red, green, blue, alpha] = rgba(x, y);
                const premultiplied = [red, green, blue].map((channel) => ((channel * alpha + 127) / 255) | 0);
                data.set([...premultiplied, alpha], (y * width + x) * 4);
            }
        }
        return { width, height, data };
    } finally {
        await rm(folder, { recursive: true, force: true });
    }
}

// The engines disagree on the range of an AVIF's alpha plane; the atlases' clear and opaque texels, their soft shadows'
// faint ones and their edges' nearly opaque ones all read as the desktop reads them.
inEachEngine('the page reads an AVIF atlas as the desktop does, its faint and nearly opaque alpha too', async (t, engine) => {
    const tab = await Tab.open(t, engine, await startStandIn(t));
    await tab.step('start-up', () => tab.load());
    const name = '2x/media/layout/Game_Screen.avif';
    const expected = await pixelsAsTheDesktopReads(built('content', name));
    const decoded = await tab.step('decoding', () => tab.evaluate(async (name) => {
        const { images } = await import('./browser/images.js');
        const bytes = new Uint8Array(await (await fetch(`bundle/${name}`)).arrayBuffer());
        const { width, height, data } = await images.decode(bytes);
        let text = '';
        for (let at = 0; at < data.length; at += 8192) text += String.fromCharCode(...data.subarray(at, at + 8192));
        return { width, height, data: btoa(text) };
    }, name));
    assert.deepEqual([decoded.width, decoded.height], [expected.width, expected.height]);
    const data = Buffer.from(decoded.data, 'base64');
    const worst = [0, 0];
    const faint = { seen: 0, kept: 0 };
    for (let at = 0; at < data.length; at++) {
        const alpha = at % 4 === 3;
        const off = Math.abs(data[at] - expected.data[at]);
        worst[alpha ? 1 : 0] = Math.max(worst[alpha ? 1 : 0], off);
        if (alpha && expected.data[at] > 0 && expected.data[at] < 16) {
            faint.seen++;
            if (data[at] > 0) faint.kept++;
        }
    }
    t.diagnostic(`${engine}: colours at most ${worst[0]} off, alpha ${worst[1]}; ${faint.kept} of ${faint.seen} faint texels kept`);
    assert.ok(faint.seen > 1000, 'the atlas has faint shadows');
    assert.equal(faint.kept, faint.seen, `[${engine}] faint texels vanish`);
    assert.ok(worst[1] <= 1, `[${engine}] alpha ${worst[1]} off`);
    assert.ok(worst[0] <= 3, `[${engine}] colours ${worst[0]} off`);
});
