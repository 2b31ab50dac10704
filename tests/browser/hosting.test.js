// The site as a host serves it: built under any folder, published with `./play --publish`, and behind Debian's nginx
// and Apache with the configurations that docs/hosting-page.md gives.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync } from 'node:fs';
import { cp, mkdir, readFile, rename, symlink, utimes, writeFile } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { inEachEngine, Tab } from './engines.js';
import { built, CHROMIUM, eventually, PING, startStandInWithPorts, VIEWPORT } from './harness.js';
import { playToFirstMove } from './mainRoad.js';
import { startApache } from './apache.js';
import { startNginx } from './nginx.js';
import { serverFolder } from './servers.js';
import { described, visit } from './visits.js';

const source = path.dirname(built());
const KEPT_FOR_GOOD = 'public, max-age=31536000, immutable';
/** As the stand-in's visit tests hold a return visit. */
const RETURN_VISIT_BYTES = 150_000;
const versionOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 16);

const temporaryFolder = serverFolder;

/** GET `address` with `headers`, as it comes: its status, headers and the bytes as sent, still encoded. */
function ask(address, headers = {}) {
    return new Promise((resolve, reject) => {
        http.get(address, { headers }, (response) => {
            const chunks = [];
            response.on('data', (chunk) => chunks.push(chunk));
            response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
        }).on('error', reject);
    });
}

// CMake would take "c++" for a bad regular expression and "[2]" for a set of characters in a pattern of file names;
// "brindel (copy)" is a regular expression that doesn't match itself.
for (const name of ['c++ [2]', 'brindel (copy)']) test(`a folder named "${name}" builds the site with its fonts`, async (t) => {
    const folder = path.join(await temporaryFolder(t, 'brindel-'), name);
    const [tree, content, build] = ['brindel', 'content', 'build'].map((name) => path.join(folder, name));
    await mkdir(folder);
    await symlink(source, tree);
    for (const name of ['2x/board.xml', 'app/splash.xml']) {
        await mkdir(path.dirname(path.join(content, name)), { recursive: true });
        await writeFile(path.join(content, name), '<x/>');
    }
    const run = (command, ...args) => execFileSync(command, args, { cwd: folder, stdio: ['ignore', 'pipe', 'pipe'] }).toString();
    run('cmake', '-S', tree, '-B', build, '-G', 'Ninja', '--toolchain', '/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake',
        '-DCMAKE_BUILD_TYPE=Release', `-DBRINDEL_CONTENT_DIR=${content}`);
    run('cmake', '--build', build, '--target', 'site_fonts');
    // The site's own step, without the program that it waits for, which stands in empty.
    const site = path.join(build, 'site');
    for (const name of ['brindel.js', 'brindel.wasm']) await writeFile(path.join(site, name), '');
    const steps = run('ninja', '-C', build, '-t', 'commands', 'site').trim().split('\n');
    run('sh', '-c', steps.at(-1));

    const page = await readFile(path.join(site, 'index.html'), 'utf8');
    const versions = await readFile(path.join(build, 'host/nginx/http.conf'), 'utf8');
    // The Arabic face comes when a text first needs it, and is not preloaded.
    for (const name of ['bold', 'semi-bold', 'bold-arabic', 'script']) {
        const font = `fonts/${name}.woff2`;
        assert.ok(existsSync(path.join(site, font)), font);
        const version = versionOf(await readFile(path.join(site, font)));
        assert.equal(page.includes(`href="${font}?v=${version}"`), name !== 'bold-arabic', `the page preloads ${font}`);
        assert.ok(versions.includes(`"/${font}" ${version};`), `the host's versions name ${font}`);
    }
});

test('each compressed copy of a file of the site holds its bytes, after any change to the file', async (t) => {
    const folder = await temporaryFolder(t, 'brindel-layout-');
    const [content, site] = ['content', 'site'].map((name) => path.join(folder, name));
    const board = path.join(content, '2x/board.xml');
    await mkdir(path.dirname(board), { recursive: true });
    await mkdir(path.join(content, 'app'));
    await writeFile(path.join(content, 'app/splash.xml'), '<splash/>');
    const layOut = () => execFileSync('cmake', [`-DSOURCE=${source}`, `-DCONTENT=${content}`, `-DSITE=${site}`,
        '-DMADE=brindel.js;brindel.wasm', '-P', path.join(source, 'cmake/Site.cmake')]);
    const copies = async (name) => {
        const bytes = await readFile(path.join(site, name));
        return [gunzipSync(await readFile(path.join(site, `${name}.gz`))), brotliDecompressSync(await readFile(path.join(site, `${name}.br`)))]
            .map((copy) => copy.equals(bytes));
    };
    // The second board is older than the first, as a file that a checkout brings back may be.
    for (const [text, time] of [['<board>first</board>'.repeat(50), 2_000_000_000], ['<board>other</board>'.repeat(50), 1_000_000_000]]) {
        await writeFile(board, text);
        await utimes(board, time, time);
        layOut();
        assert.deepEqual(await copies('bundle/2x/board.xml'), [true, true], text.slice(0, 20));
    }
    // A copy no smaller than its file is not kept.
    assert.deepEqual(await copies('index.html'), [true, true]);
    assert.equal(existsSync(path.join(site, 'bundle/app/splash.xml.gz')), false);
});

/**
 * What `./play --publish` lays out of the built site, in a new folder that goes with the test: published for the path
 * `prefix`, and from sources whose files `changed` (by their paths from the tree) have other texts, as a later build's.
 */
async function published(t, { prefix = '/', changed = {} } = {}) {
    const folder = path.join(await temporaryFolder(t, 'brindel-published-'), 'build');
    const options = [`-DDIR=${folder}`, `-DPREFIX=${prefix}`];
    if (Object.keys(changed).length > 0) {
        const tree = path.join(path.dirname(folder), 'sources');
        for (const name of ['web', 'settings.json', 'src/platform/web/browser']) {
            await cp(path.join(source, name), path.join(tree, name), { recursive: true });
        }
        for (const [name, text] of Object.entries(changed)) await writeFile(path.join(tree, name), text);
        options.push(`-DSOURCE=${tree}`);
    }
    execFileSync('cmake', [...options, '-P', built('web/publish.cmake')], { stdio: ['ignore', 'ignore', 'pipe'] });
    return folder;
}

/** Has the site's settings send the page to the stand-in for the game and to `content` for the content tree. */
async function pointSettings(site, { web, gamePort }, content) {
    const file = path.join(site, 'settings.json');
    const settings = JSON.parse((await readFile(file, 'utf8')).replaceAll('127.0.0.1:9900', new URL(web).host));
    Object.assign(settings, { gamePort, contentHost: `${content}/`, partnerContentHost: `${content}/` });
    await writeFile(file, JSON.stringify(settings, null, 2));
}

const SERVERS = { nginx: startNginx, Apache: startApache };

/**
 * Published builds behind `server` (nginx or Apache), one for each of `prefixes`, all served by one server, and the
 * stand-in for the game, until the test ends. Resolves to each build's addresses `site` and `content`, and `folder`,
 * what `./play --publish` laid out.
 */
async function behind(t, server, { prefixes = ['/'], edit } = {}) {
    const standIn = await startStandInWithPorts(t, ['--seed', '1']);
    const folders = await Promise.all(prefixes.map((prefix) => published(t, { prefix })));
    const { builds } = await SERVERS[server](t, { builds: folders.map((live, index) => ({ live, prefix: prefixes[index] })), edit });
    for (const [index, { content }] of builds.entries()) await pointSettings(path.join(folders[index], 'site'), standIn, content);
    return builds.map((addresses, index) => ({ ...addresses, folder: folders[index] }));
}

/**
 * From the document's table of types: each extension's types, the required ones and those that are fine too, without
 * their parameters.
 */
async function documentedTypes() {
    const document = await readFile(path.join(source, 'docs/hosting-page.md'), 'utf8');
    const table = document.slice(document.indexOf('## Types'), document.indexOf('\n## ', document.indexOf('## Types') + 1));
    const types = {};
    for (const row of table.split('\n').filter((line) => /^\| `\./.test(line))) {
        const [extensions, ...kinds] = row.split('|').slice(1, -1).map((cell) => [...cell.matchAll(/`([^`]+)`/g)].map(([, code]) => code));
        const accepted = kinds.slice(0, 2).flat().map((type) => type.split(';')[0]);
        for (const extension of extensions) types[extension] = accepted;
    }
    return types;
}

/** Asks for `address` again, as `asked`, with the validator that came with the answer's `headers`; resolves to the status. */
async function revalidated(address, asked, headers) {
    const validator = headers.etag ? { 'if-none-match': headers.etag } : { 'if-modified-since': headers['last-modified'] };
    return (await ask(address, { ...asked, ...validator })).status;
}

for (const server of Object.keys(SERVERS)) {
    test(`behind ${server}, two builds at the root and under a path each send each file with its type, caching and encoding`, async (t) => {
        const builds = await behind(t, server, { prefixes: ['/', '/games/brindel/'] });
        const types = await documentedTypes();
        assert.ok(Object.keys(types).length >= 12, Object.keys(types).join());
        for (const { site, content, folder } of builds) {
            const siteFolder = path.join(folder, 'site');
            const wasm = await readFile(path.join(siteFolder, 'brindel.wasm'));
            const version = versionOf(wasm);

            // Each kind of the site's files and of the content's, as the document's table of types allows.
            for (const [origin, root] of [[site, siteFolder], [content, path.join(folder, 'content')]]) {
                const names = execFileSync('find', ['.', '-type', 'f', '-not', '-name', '*.br', '-not', '-name', '*.gz'], { cwd: root })
                    .toString().trim().split('\n').map((name) => name.slice(2));
                const byKind = new Map(names.map((name) => [path.extname(name), name]));
                for (const [extension, name] of byKind) {
                    if (!types[extension]) continue;
                    for (const encoding of ['', 'br, gzip']) {
                        const { status, headers } = await ask(`${origin}/${name}`, { 'accept-encoding': encoding });
                        assert.equal(status, 200, name);
                        assert.ok(types[extension].includes(headers['content-type'].split(';')[0]), `${name} (${encoding}): ${headers['content-type']}`);
                    }
                }
            }

            // Kept for good only at the address that the build gave; the page, its settings and any other address revalidate.
            const caching = [
                [`${site}/brindel.wasm?v=${version}`, KEPT_FOR_GOOD],
                [`${site}/brindel.wasm?v=0123456789abcdef`, 'no-cache'],
                [`${site}/brindel.wasm`, 'no-cache'],
                [`${site}/`, 'no-cache'],
                [`${site}/index.html?v=${version}`, 'no-cache'],
                [`${site}/settings.json`, 'no-cache'],
                [`${content}/2x/media/layout/Dice.xml?v=1`, KEPT_FOR_GOOD],
                [`${content}/2x/media/layout/Dice.xml`, 'no-cache'],
            ];
            for (const [address, expected] of caching) {
                for (const encoding of ['', 'gzip, deflate, br']) {
                    const asked = { 'accept-encoding': encoding };
                    const { status, headers } = await ask(address, asked);
                    assert.deepEqual([status, headers['cache-control']], [200, expected], `${address} (${encoding})`);
                    assert.ok(headers.etag || headers['last-modified'], address);
                    assert.equal(await revalidated(address, asked, headers), 304, `${address} (${encoding})`);
                }
            }
            const { headers: fromContent } = await ask(`${content}/2x/media/layout/Dice.xml`, { origin: site });
            assert.equal(fromContent['access-control-allow-origin'], new URL(site).origin);

            // The program goes out compressed, the same bytes in each encoding; to the page, a compressed copy is no file.
            assert.doesNotMatch(await readFile(path.join(siteFolder, 'index.html'), 'utf8'), /\.(br|gz)[?"]/);
            for (const [encoding, decode] of [['br', brotliDecompressSync], ['gzip', gunzipSync]]) {
                const { headers, body } = await ask(`${site}/brindel.wasm?v=${version}`, { 'accept-encoding': encoding });
                t.diagnostic(`${site}: brindel.wasm in ${encoding}: ${body.length.toLocaleString('en')} bytes of ${wasm.length.toLocaleString('en')}`);
                assert.deepEqual([headers['content-encoding'], headers['content-type'], headers.vary], [encoding, 'application/wasm', 'Accept-Encoding']);
                assert.ok(body.length < wasm.length / 2, `${body.length} bytes`);
                assert.ok(decode(body).equals(wasm), encoding);
            }
            // What is edited after the build is compressed as it goes out.
            const settings = await ask(`${site}/settings.json`, { 'accept-encoding': 'gzip' });
            assert.equal(settings.headers['content-encoding'], 'gzip');
            assert.equal(JSON.parse(gunzipSync(settings.body)).contentHost, `${content}/`);
        }
    });

    test(`behind ${server} the published page reaches the lobby and a table, with the program compressed and the content from its own origin`, async (t) => {
        const [{ site, content }] = await behind(t, server);
        const tab = await Tab.open(t, 'chromium', site);
        await tab.step('start-up', () => tab.load());
        await tab.step('the lobby and a table', () => playToFirstMove(tab));
        const resources = await tab.evaluate(() => performance.getEntriesByType('resource')
            .map(({ name, encodedBodySize, decodedBodySize }) => ({ name, encodedBodySize, decodedBodySize })));
        const wasm = resources.find(({ name }) => new URL(name).pathname === '/brindel.wasm');
        t.diagnostic(`brindel.wasm: ${wasm.encodedBodySize.toLocaleString('en')} bytes for ${wasm.decodedBodySize.toLocaleString('en')}`);
        assert.ok(wasm.encodedBodySize < wasm.decodedBodySize / 2, JSON.stringify(wasm));
        assert.ok(resources.some(({ name }) => name.startsWith(`${content}/`)), 'the page read from the content host');
    });

    test(`over a phone link behind ${server}, under a path, a first visit downloads no more than through the stand-in, and a return visit little`, async (t) => {
        const profiles = await temporaryFolder(t, 'brindel-profiles-');
        const [{ site }] = await behind(t, server, { prefixes: ['/games/brindel/'] });
        const first = await visit(site, path.join(profiles, server));
        const again = await visit(site, path.join(profiles, server));
        const { web } = await startStandInWithPorts(t, ['--seed', '1']);
        const standIn = await visit(web, path.join(profiles, 'stand-in'));
        t.diagnostic(`first visit: ${described(first)}; through the stand-in ${described(standIn)}`);
        t.diagnostic(`return visit: ${described(again)}`);
        assert.deepEqual([first.errors, again.errors, standIn.errors], [[], [], []]);
        assert.ok(first.bytes <= standIn.bytes, `first visit: ${first.bytes} bytes, through the stand-in ${standIn.bytes}`);
        assert.ok(again.bytes <= RETURN_VISIT_BYTES, `return visit: ${again.bytes} bytes`);
        // What has an address of its own version is kept: not even asked whether it has changed.
        const askedAgain = again.answered.filter(({ url, cached }) => !cached && new URL(url).searchParams.has('v'));
        assert.deepEqual(askedAgain.map(({ url }) => url), [], 'asked for again on the return visit');
    });
}

/**
 * Opens the plain page at `address` in a Chromium of its own and waits for the lobby's first ping. Resolves to the
 * addresses whose requests failed.
 */
async function failedRequests(t, address, query = '') {
    const browser = await chromium.launch(CHROMIUM);
    t.after(() => browser.close());
    const page = await browser.newPage({ viewport: VIEWPORT });
    const failed = [];
    page.on('requestfailed', (request) => failed.push(request.url()));
    let sent = '';
    page.on('websocket', (socket) => socket.on('framesent', ({ payload }) => (sent += payload.toString('latin1'))));
    await page.goto(`${address}/${query}`);
    await eventually(() => sent.includes(PING));
    return { page, failed };
}

/** The game's text `key` in each language, by the language's two letters. */
async function textsOf(key) {
    const table = await readFile(path.join(source, 'src/game/data/tables/language.xml'), 'utf8');
    const languages = [...table.matchAll(/^  <(\w\w)>$/gm)].map(([, language]) => language);
    const texts = [...table.matchAll(new RegExp(`<${key}>([^<]*)</${key}>`, 'g'))].map(([, text]) => text.replaceAll('&apos;', "'"));
    assert.equal(texts.length, languages.length, key);
    return Object.fromEntries(languages.map((language, index) => [language, texts[index]]));
}

inEachEngine('a content host that doesn\'t allow the page\'s origin is named to the host in the console, and the player is told over the game', async (t, engine) => {
    let removed = 0;
    const [{ site, content }] = await behind(t, 'nginx', {
        edit: (text) => text.replace(/^\s*add_header Access-Control-Allow-Origin .*\n/m, () => (++removed, '')),
    });
    assert.equal(removed, 1);
    const told = await textsOf('contentRefused');
    const tab = await Tab.open(t, engine, site);
    // English as the browser's language, then Arabic as the player's choice, which only the settings make.
    for (const [language, choice] of [['en', null], ['ar', '3']]) {
        await tab.step(language, async () => {
            if (choice) {
                await tab.evaluate((id) => localStorage.setItem('brindel', JSON.stringify([['init', '1'], ['language', id]])), choice);
            }
            // The game starts, and asks for the lobby's pictures once it has logged in.
            await tab.load();
            await eventually(async () => (await tab.evaluate(() => document.querySelector('#curtain.failed #failure')?.textContent)) === told[language]);
            // Once the curtain has come down whole, over the game.
            await eventually(() => tab.evaluate(() => getComputedStyle(document.getElementById('curtain')).opacity === '1'));
            // Kept for a look, where a failure's pictures go.
            await mkdir(built('browser-failures'), { recursive: true });
            await writeFile(built('browser-failures', `content-refused-${engine}-${language}.png`), await tab.screenshot());
            // What the console says is all the page reports.
            const errors = await tab.evaluate(() => window.watched.errors.splice(0));
            const mend = errors.filter((text) => text.includes(`${content} answers`));
            assert.equal(mend.length, 1, errors.join('\n'));
            assert.ok(mend[0].includes(`"Access-Control-Allow-Origin: ${site}"`), mend[0]);
        });
    }
});

test('a published site holds nothing of the local editions, and starts when one is asked for', async (t) => {
    const [{ site, folder }] = await behind(t, 'nginx');
    const files = execFileSync('find', ['.', '-type', 'f'], { cwd: path.join(folder, 'site') }).toString();
    assert.doesNotMatch(files, /\/local\//);
    assert.doesNotMatch(await readFile(path.join(folder, 'site/index.html'), 'utf8'), /local\//);
    for (const query of ['', '?edition=vk']) {
        const { page, failed } = await failedRequests(t, site, query);
        assert.equal(await page.locator('#failure').innerText(), '', query);
        assert.equal(await page.locator('#editions a').count(), 0, query);
        assert.deepEqual(failed, [], query);
    }
});

/** The versioned addresses that a published site's page names, from its import map and its links. */
async function versionedAddresses(site, folder) {
    const page = await readFile(path.join(folder, 'site/index.html'), 'utf8');
    const names = [...page.matchAll(/"\.?\/?([\w./-]+\?v=[0-9a-f]{16})"/g)].map(([, name]) => name);
    return [...new Set(names)].map((name) => `${site}/${name}`);
}

/** Whether an answer kept for good holds the bytes of its version; `body` is as sent, in `encoding`. */
function holdsItsVersion(address, encoding, body) {
    const decoded = { br: brotliDecompressSync, gzip: gunzipSync }[encoding]?.(body) ?? body;
    return versionOf(decoded) === new URL(address).searchParams.get('v');
}

for (const server of Object.keys(SERVERS)) test(`behind ${server} a new build goes live in one reload while a browser loads the page, and no file goes out for good under a version not its own`, async (t) => {
    const standIn = await startStandInWithPorts(t, ['--seed', '1']);
    const later = async (name, note) => `${await readFile(path.join(source, name), 'utf8')}\n${note}\n`;
    const first = await published(t);
    const second = await published(t, {
        changed: {
            'web/host.js': await later('web/host.js', '// The second build.'),
            'web/page.css': await later('web/page.css', '/* The second build. */'),
            'src/platform/web/browser/input.js': await later('src/platform/web/browser/input.js', '// The second build.'),
        },
    });
    const live = path.join(path.dirname(first), 'live');
    await symlink(first, live);
    const { builds: [{ site, content }], reload } = await SERVERS[server](t, { builds: [{ live }] });
    for (const folder of [first, second]) await pointSettings(path.join(folder, 'site'), standIn, content);
    const addresses = [...new Set([...(await versionedAddresses(site, first)), ...(await versionedAddresses(site, second))])];
    const changed = addresses.filter((address) => !addresses.includes(address.replace(/(?<=\?v=).*/, '')) && /host\.js|page\.css|input\.js/.test(address));
    assert.ok(changed.length >= 6, changed.join('\n'));

    // What went out to be kept for good, and whether it held its version's bytes.
    const keptForGood = [];
    const noted = (address, headers, holds) => {
        if (headers['cache-control'] === KEPT_FOR_GOOD) keptForGood.push({ address, holds });
    };
    // A browser that loads the page again and again without its cache, as new visitors do.
    const browser = await chromium.launch(CHROMIUM);
    t.after(() => browser.close());
    const page = await browser.newPage({ viewport: VIEWPORT });
    const network = await page.context().newCDPSession(page);
    await network.send('Network.setCacheDisabled', { cacheDisabled: true });
    page.on('response', (response) => {
        const address = response.url();
        if (!address.startsWith(`${site}/`) || !new URL(address).searchParams.has('v')) return;
        response.body().then((body) => noted(address, response.headers(), holdsItsVersion(address, '', body)), () => {});
    });
    // And a client that asks for every versioned file of both builds at once, round after round.
    let asking = true;
    const rounds = (async () => {
        let count = 0;
        for (const deadline = Date.now() + 120_000; asking && Date.now() < deadline; ++count) {
            await Promise.all(addresses.map(async (address) => {
                // A reload closes the connections that wait idle for another request, as a browser expects.
                const answer = await ask(address, { 'accept-encoding': 'br, gzip' }).catch(() => null);
                if (answer) noted(address, answer.headers, holdsItsVersion(address, answer.headers['content-encoding'], answer.body));
            }));
        }
        return count;
    })();
    const loads = async (count) => {
        for (let index = 0; index < count; ++index) await page.goto(`${site}/`, { waitUntil: 'load' });
    };

    await loads(2);
    const switched = (async () => {
        const next = `${live}.new`;
        await symlink(second, next);
        await rename(next, live);
        reload();
        const secondPage = await readFile(path.join(second, 'site/index.html'));
        await eventually(async () => (await ask(`${site}/`)).body.equals(secondPage));
    })();
    await Promise.all([loads(3), switched]);
    await loads(2);
    asking = false;
    t.diagnostic(`${await rounds} rounds of ${addresses.length} addresses, and 7 loads of the page, during the switch`);

    const wrong = keptForGood.filter(({ holds }) => !holds).map(({ address }) => address);
    assert.deepEqual([...new Set(wrong)], [], 'kept for good with the bytes of another version');
    // Both builds' changed files went out to be kept, each at its own version.
    for (const address of changed) assert.ok(keptForGood.some((answer) => answer.address === address), address);
});
