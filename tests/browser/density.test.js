import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import test from 'node:test';
import { deflateSync } from 'node:zlib';
import { built, eventually, Site, startStandIn } from './harness.js';
import { enterLobby } from './mainRoad.js';
import { countTextures } from './pageTextures.js';
import { playerAt } from './phoneFrames.js';

/** A PNG of RGBA pixels in straight alpha, rows from the top, as a file may hold colour under transparent pixels. */
function png(width, rows) {
    const crcTable = Array.from({ length: 256 }, (_, n) => {
        let c = n;
        for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        return c >>> 0;
    });
    const crc = (bytes) => {
        let c = 0xffffffff;
        for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
        return (c ^ 0xffffffff) >>> 0;
    };
    const chunk = (type, data) => {
        const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
        const framed = Buffer.alloc(body.length + 8);
        framed.writeUInt32BE(data.length, 0);
        body.copy(framed, 4);
        framed.writeUInt32BE(crc(body), body.length + 4);
        return framed;
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(rows.length, 4);
    header.set([8, 6, 0, 0, 0], 8);
    const scanlines = Buffer.concat(rows.map((row) => Buffer.from([0, ...row.flat()])));
    return Buffer.concat([
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        chunk('IHDR', header),
        chunk('IDAT', deflateSync(scanlines)),
        chunk('IEND', Buffer.alloc(0)),
    ]);
}

const RED = [255, 0, 0, 255];
const HALF_RED = [255, 0, 0, 128];
/** Green that the file keeps under a pixel that shows nothing: no decoded pixel may show it. */
const HIDDEN_GREEN = [0, 255, 0, 0];

// Three by three: the halved picture is two by two, and its right column and bottom row come from one column or row.
const PICTURE = png(3, [
    [RED, HIDDEN_GREEN, HALF_RED],
    [HIDDEN_GREEN, HIDDEN_GREEN, HALF_RED],
    [RED, HIDDEN_GREEN, RED],
]);
const NONE = [0, 0, 0, 0];

test('a picture comes premultiplied, and halved as the mean of four premultiplied pixels, from a worker and from the page\'s own decoder', async (t) => {
    const site = await Site.open(t, await startStandIn(t));
    await site.page.goto(`${site.address}/browser/images.js`);
    const cases = [
        { halved: false, expected: { width: 3, height: 3, data: [RED, NONE, [128, 0, 0, 128], NONE, NONE, [128, 0, 0, 128], RED, NONE, RED].flat() } },
        // One red of four, (255 + 2) / 4; the half red's column, (4 * 128 + 2) / 4; the last row counted twice.
        { halved: true, expected: { width: 2, height: 2, data: [[64, 0, 0, 64], [128, 0, 0, 128], [128, 0, 0, 128], RED].flat() } },
    ];
    for (const where of ['worker', 'page']) {
        for (const { halved, expected } of cases) {
            const image = await site.page.evaluate(async ({ bytes, halved, where }) => {
                // A fresh copy of the module for each case; without workers, it decodes on the page.
                if (where === 'page') window.Worker = undefined;
                const { images } = await import(`/browser/images.js?${where}`);
                const { width, height, data } = await images.decode(new Uint8Array(bytes), halved);
                return { width, height, data: [...data] };
            }, { bytes: [...PICTURE], halved, where });
            assert.deepEqual(image, expected, `${where}, ${halved ? 'halved' : 'whole'}`);
        }
    }
});

/** The width and height that a WebP file states. */
/** The width and height that an AVIF file's first `ispe` property gives: its picture's. */
function sizeOfAvif(file) {
    const bytes = readFileSync(file);
    const at = bytes.indexOf('ispe', 0, 'latin1');
    return [bytes.readUInt32BE(at + 8), bytes.readUInt32BE(at + 12)];
}

/** Holds each picture that a worker hands the page for `window.decodeDelayMs`, once that is set. */
function delayDecodes() {
    const handler = Object.getOwnPropertyDescriptor(Worker.prototype, 'onmessage');
    Object.defineProperty(Worker.prototype, 'onmessage', {
        get() {
            return handler.get.call(this);
        },
        set(listener) {
            handler.set.call(this, (event) => setTimeout(() => listener(event), window.decodeDelayMs ?? 0));
        },
    });
}

/**
 * The mean difference of two screenshots of the canvas, PNGs in base64, over every channel of every pixel, from 0 to
 * 255. Both are brought to half the design's size first, as the canvas may have changed its own.
 */
const differenceIn = (page, one, other) =>
    page.evaluate(async ([one, other]) => {
        const pixels = async (base64) => {
            const picture = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
            const context = new OffscreenCanvas(480, 400).getContext('2d');
            context.drawImage(picture, 0, 0, 480, 400);
            return context.getImageData(0, 0, 480, 400).data;
        };
        const [a, b] = await Promise.all([pixels(one), pixels(other)]);
        let sum = 0;
        for (let i = 0; i < a.length; i++) sum += Math.abs(a[i] - b[i]);
        return sum / a.length;
    }, [one, other]);

test('at ratio 1 the lobby\'s pictures are held at one texel per design unit, and a denser screen brings them back whole without a frame that lacks them', async (t) => {
    const site = await Site.open(t, await startStandIn(t, ['--seed', '1']), { viewport: { width: 1200, height: 900 }, deviceScaleFactor: 1 });
    await site.page.addInitScript(countTextures);
    await site.page.addInitScript(delayDecodes);
    await site.load();
    await enterLobby(playerAt(site));
    const [width, height] = sizeOfAvif(built('content', '2x/media/layout/Room_Screen.avif'));
    const held = () => site.page.evaluate(() => window.heldTextures());
    const halved = `${Math.ceil(width / 2)}x${Math.ceil(height / 2)}`;
    await eventually(async () => (await held()).sizes.includes(halved));
    const before = await held();
    assert.ok(!before.sizes.includes(`${width}x${height}`), 'the lobby\'s atlas is held whole as well');

    // At twice the ratio, the page's stage, a little smaller in a lower window, wants nearly two texels a unit. (The
    // ratio alone, as the DevTools protocol sets it, changes no size that the page sees.) The pictures are taken
    // through the protocol too, as the driver's own would set the ratio back.
    const cdp = await site.page.context().newCDPSession(site.page);
    const screenshot = async () => {
        const { x, y, width, height } = await site.page.evaluate(() => document.getElementById('game').getBoundingClientRect().toJSON());
        const { data } = await cdp.send('Page.captureScreenshot', { format: 'png', clip: { x, y, width, height, scale: 480 / width } });
        return data;
    };
    const shown = await screenshot();
    // The whole pictures take a while to come, so that the frames meanwhile are seen.
    await site.page.evaluate(() => (window.decodeDelayMs = 5_000));
    await cdp.send('Emulation.setDeviceMetricsOverride', { width: 1200, height: 800, deviceScaleFactor: 2, mobile: false });
    const differences = [];
    const start = Date.now();
    while (!(await held()).sizes.includes(`${width}x${height}`) && Date.now() - start < 30_000) {
        differences.push(await differenceIn(site.page, shown, await screenshot()));
    }
    const after = await held();
    assert.ok(after.sizes.includes(`${width}x${height}`), `the lobby's atlas does not come back whole at ${width} x ${height}: ${after.sizes}`);
    assert.ok(!after.sizes.includes(halved), 'the halved atlas stays as well');
    assert.ok(differences.length >= 2, `${differences.length} frames seen while the whole pictures came`);
    // A lacking atlas leaves a good part of the lobby black; the halved and the whole pictures differ by little.
    for (const difference of [...differences, await differenceIn(site.page, shown, await screenshot())]) {
        assert.ok(difference < 4, `a frame differs by ${difference.toFixed(1)} on average from the lobby before`);
    }
});

test('a denser screen while the lobby\'s pictures are first decoded has them arrive whole', async (t) => {
    const site = await Site.open(t, await startStandIn(t, ['--seed', '1']), { viewport: { width: 1200, height: 900 }, deviceScaleFactor: 1 });
    await site.page.addInitScript(countTextures);
    await site.page.addInitScript(delayDecodes);
    // Every decode is held for a while from the start, so that the ratio changes while the lobby's are on their way.
    await site.page.addInitScript(() => (window.decodeDelayMs = 3_000));
    const [width, height] = sizeOfAvif(built('content', '2x/media/layout/Room_Screen.avif'));
    const fetched = site.page.waitForResponse((response) => response.url().includes('Room_Screen.avif'), { timeout: 60_000 });
    const player = playerAt(site);
    await site.load();
    await fetched;
    const cdp = await site.page.context().newCDPSession(site.page);
    await cdp.send('Emulation.setDeviceMetricsOverride', { width: 1200, height: 800, deviceScaleFactor: 2, mobile: false });
    await site.page.evaluate(() => (window.decodeDelayMs = 0));
    await enterLobby(player);

    const held = () => site.page.evaluate(() => window.heldTextures().sizes);
    await eventually(async () => (await held()).includes(`${width}x${height}`));
    assert.ok(!(await held()).includes(`${Math.ceil(width / 2)}x${Math.ceil(height / 2)}`), 'the halved atlas stays as well');
});
