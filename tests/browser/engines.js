// The site's page in each of the three engines, behind one interface: Chromium through Playwright, Firefox through
// Puppeteer over WebDriver BiDi, and WebKit through its own W3C WebDriver server.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdir, writeFile } from 'node:fs/promises';
import net from 'node:net';
import { test } from 'node:test';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';
import { built, CHROMIUM, eventually, VIEWPORT } from './harness.js';
import { decodeLink } from './link.js';

/** The engines that the tests run in: all three, or those that BRINDEL_ENGINES names, with commas between. */
export const ENGINES = process.env.BRINDEL_ENGINES?.split(',') ?? ['chromium', 'firefox', 'webkit'];

const DESIGN_WIDTH = 960;
const FIREFOX = '/usr/bin/firefox-esr';
const WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver';

/**
 * Runs in the page before its own scripts (in WebKit, whose WebDriver has no such hook, as soon as the page has
 * loaded, which is long before the program opens its link). It keeps the game link's bytes and sockets, the page's
 * errors, and every resource's timing.
 */
function watchPage() {
    if (window.watched) return;
    const latin1 = (data) => {
        const bytes = ArrayBuffer.isView(data) ? new Uint8Array(data.buffer, data.byteOffset, data.byteLength) : new Uint8Array(data);
        let text = '';
        for (let at = 0; at < bytes.length; at += 8192) text += String.fromCharCode(...bytes.subarray(at, at + 8192));
        return text;
    };
    // While `holding`, a new link's opening waits in `held`, so that the program sees none.
    const watched = (window.watched = { sent: [], received: [], links: [], errors: [], holding: false, held: [] });
    // A drag on its way when the game ends would take the result dialog for the board: from the server's "finish" on,
    // a press, with its moves and its release, reaches the page only once the test has let the pointer in again.
    const FINISH = '\x06action\x02\x06finish';
    const swallowed = new Set();
    const hold = (event) => {
        if (event.type === 'pointerdown' && watched.pointerHeld) swallowed.add(event.pointerId);
        if (!swallowed.has(event.pointerId)) return;
        if (event.type === 'pointerup' || event.type === 'pointercancel') swallowed.delete(event.pointerId);
        event.stopImmediatePropagation();
    };
    for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel']) addEventListener(type, hold, true);
    const Native = window.WebSocket;
    window.WebSocket = class extends Native {
        constructor(...args) {
            super(...args);
            watched.links.push(this);
            this.addEventListener('open', (event) => {
                if (!watched.holding || event.released) return;
                event.stopImmediatePropagation();
                watched.held.push(() => this.dispatchEvent(Object.assign(new Event('open'), { released: true })));
            });
            this.addEventListener('message', ({ data }) => {
                if (typeof data === 'string') return;
                const bytes = latin1(data);
                watched.received.push(bytes);
                if (bytes.includes(FINISH)) watched.pointerHeld = true;
            });
        }

        send(data) {
            if (typeof data !== 'string') watched.sent.push(latin1(data));
            super.send(data);
        }
    };
    const error = console.error;
    // The program logs the exceptions that it stops.
    console.error = (...parts) => {
        watched.errors.push(parts.join(' '));
        error.apply(console, parts);
    };
    addEventListener('error', (event) => watched.errors.push(String(event.error?.stack ?? event.message)));
    addEventListener('unhandledrejection', (event) => watched.errors.push(String(event.reason?.stack ?? event.reason)));
    performance.setResourceTimingBufferSize(100_000);
}

/** The frames of the game link's two directions so far, as `decodeLink` reads them. */
class Link {
    sent = '';
    received = '';

    get sentFrames() {
        return decodeLink(this.sent);
    }

    get receivedFrames() {
        return decodeLink(this.received);
    }
}

/** One Xvfb for all the windows of this process, on a display that it finds free. */
let screen;
function display() {
    screen ??= (async () => {
        const server = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'], {
            stdio: ['ignore', 'pipe', 'ignore'],
        });
        process.once('exit', () => server.kill());
        const [number] = await once(server.stdout, 'data');
        // It does not keep the tests' process alive.
        server.unref();
        server.stdout.unref();
        return `:${String(number).trim()}`;
    })();
    return screen;
}

async function freePort() {
    const server = net.createServer();
    await once(server.listen(0, '127.0.0.1'), 'listening');
    const { port } = server.address();
    server.close();
    return port;
}

/** Decodes a PNG of 8-bit RGB or RGBA: `at` gives a pixel's [red, green, blue], `rgba` its four channels. */
export function pixelsOf(png) {
    const width = png.readUInt32BE(16);
    const height = png.readUInt32BE(20);
    assert.equal(png[24], 8, 'the picture has 8 bits a channel');
    const channels = { 2: 3, 6: 4 }[png[25]];
    assert.ok(channels, `a picture of colour type ${png[25]}`);
    const chunks = [];
    for (let at = 8; at < png.length; ) {
        const length = png.readUInt32BE(at);
        if (png.toString('latin1', at + 4, at + 8) === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + length));
        at += length + 12;
    }
    const data = inflateSync(Buffer.concat(chunks));
    const stride = width * channels;
    const rows = [];
    let previous = new Uint8Array(stride);
    for (let y = 0; y < height; ++y) {
        const filter = data[y * (stride + 1)];
        const row = Uint8Array.from(data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
        for (let x = 0; x < stride; ++x) {
            const left = x >= channels ? row[x - channels] : 0;
            const up = previous[x];
            const corner = x >= channels ? previous[x - channels] : 0;
            const guess = left + up - corner;
            const [toLeft, toUp, toCorner] = [left, up, corner].map((value) => Math.abs(guess - value));
            const paeth = toLeft <= toUp && toLeft <= toCorner ? left : toUp <= toCorner ? up : corner;
            row[x] += [0, left, up, (left + up) >> 1, paeth][filter];
        }
        rows.push(row);
        previous = row;
    }
    return {
        width,
        height,
        at: (x, y) => [...rows[y].subarray(x * channels, x * channels + 3)],
        rgba: (x, y) => (channels === 4 ? [...rows[y].subarray(x * 4, x * 4 + 4)] : [...rows[y].subarray(x * 3, x * 3 + 3), 255]),
    };
}

/** A W3C WebDriver session, as far as these tests need one. */
class WebDriver {
    constructor(base, id) {
        this.base = base;
        this.id = id;
    }

    static async start(base, capabilities) {
        const { sessionId } = await WebDriver.call(`${base}/session`, 'POST', { capabilities: { alwaysMatch: capabilities } });
        return new WebDriver(base, sessionId);
    }

    static async call(address, method, body) {
        const response = await fetch(address, {
            method,
            headers: { 'content-type': 'application/json' },
            body: body && JSON.stringify(body),
        });
        const { value } = await response.json();
        if (!response.ok) throw new Error(`WebDriver ${method} ${new URL(address).pathname}: ${value.error}: ${value.message}`);
        return value;
    }

    send(method, path, body) {
        return WebDriver.call(`${this.base}/session/${this.id}${path}`, method, body ?? (method === 'POST' ? {} : undefined));
    }
}

/** WebKit's own browser, which its WebDriver server drives, where its package put it. */
const miniBrowser = () =>
    execFileSync('dpkg', ['-L', 'libwebkit2gtk-4.1-0'], { encoding: 'utf8' }).split('\n').find((file) => file.endsWith('/MiniBrowser'));

/** Pointer and keys as WebDriver's actions: `steps` of the one source of `type`. */
const actions = (type, steps) => ({
    actions: [{ type, id: type === 'key' ? 'keys' : 'mouse', ...(type === 'pointer' && { parameters: { pointerType: 'mouse' } }), actions: steps }],
});
const WEBDRIVER_KEYS = { Enter: '\uE007', Backspace: '\uE003', Escape: '\uE00C' };

/**
 * The site's page in one engine, which closes with the test. An uncaught error in the page fails the test.
 * Points are in units of the 960 x 800 design; functions given to `evaluate` run in the page, on JSON values.
 */
export class Tab {
    /** `scale` is the true pixels to each of the page's, which Chromium alone is given. */
    static async open(test, engine, address, { viewport = VIEWPORT, scale = 1 } = {}) {
        const tab = new Tab(test, engine, address);
        await tab.#launch(viewport, scale);
        test.after(async () => {
            const errors = tab.#closed ? [] : await tab.#pageErrors().catch(() => []);
            await tab.close();
            assert.deepEqual(errors, [], `[${engine}] errors in the page`);
        });
        return tab;
    }

    inPage = true;
    link = new Link();
    #test;
    #close = [];
    #closed = false;
    #driver;
    #page;
    #canvas;

    constructor(test, engine, address) {
        this.#test = test;
        this.engine = engine;
        this.address = address;
    }

    async #launch(viewport, scale) {
        if (this.engine === 'chromium') {
            const browser = await chromium.launch(CHROMIUM);
            this.#close.push(() => browser.close());
            this.#page = await browser.newPage({ viewport, deviceScaleFactor: scale });
            await this.#page.addInitScript(watchPage);
        } else if (this.engine === 'firefox') {
            const browser = await puppeteer.launch({
                browser: 'firefox',
                executablePath: FIREFOX,
                headless: false,
                defaultViewport: viewport,
                env: { ...process.env, DISPLAY: await display(), LIBGL_ALWAYS_SOFTWARE: '1' },
            });
            this.#close.push(() => browser.close());
            this.#page = (await browser.pages())[0] ?? (await browser.newPage());
            // The first page keeps the window's size unless told.
            await this.#page.setViewport(viewport);
            await this.#page.evaluateOnNewDocument(watchPage);
        } else {
            const port = await freePort();
            const server = spawn(WEBKIT_DRIVER, [`--port=${port}`], {
                env: { ...process.env, DISPLAY: await display() },
                stdio: 'ignore',
            });
            this.#close.push(() => server.kill());
            const base = `http://127.0.0.1:${port}`;
            await eventually(() => fetch(`${base}/status`).then(() => true, () => false));
            this.#driver = await WebDriver.start(base, {
                'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
            });
            this.#close.unshift(() => this.#driver.send('DELETE', ''));
            await this.#driver.send('POST', '/timeouts', { script: 120_000 });
            // The window's size, less what MiniBrowser takes of it, to give the page the viewport asked for.
            await this.#driver.send('POST', '/window/rect', viewport);
            const inner = await this.evaluate(() => [innerWidth, innerHeight]);
            await this.#driver.send('POST', '/window/rect', {
                width: 2 * viewport.width - inner[0],
                height: 2 * viewport.height - inner[1],
            });
        }
    }

    async close() {
        this.#closed = true;
        for (const step of this.#close.splice(0)) await Promise.resolve().then(step).catch(() => {});
    }

    /** Runs `action` as the step `name`: a failure says which engine and step, and keeps a picture of the page. */
    async step(name, action) {
        try {
            return await action();
        } catch (error) {
            const file = built('browser-failures', `${this.engine}-${(this.#test.fullName ?? this.#test.name).replace(/[^\w-]+/g, '_')}.png`);
            await mkdir(built('browser-failures'), { recursive: true });
            await this.screenshot().then((png) => writeFile(file, png), () => {});
            // An inner step has told its own.
            if (error.message?.startsWith(`[${this.engine}] `)) throw error;
            const told = `[${this.engine}] ${name}: ${error.message} (the page: ${file})`;
            if (typeof error.stack === 'string') error.stack = error.stack.replace(error.message, told);
            error.message = told;
            throw error;
        }
    }

    /** Runs `fn` on `args` in the page, and resolves to what it returns or resolves to. */
    async evaluate(fn, ...args) {
        const call = `(${fn})(...${JSON.stringify(args)})`;
        if (this.#driver) {
            const { value, error } = await this.#driver.send('POST', '/execute/async', {
                script: `const done = arguments[0]; Promise.resolve().then(() => ${call}).then(
                    (value) => done({ value }), (error) => done({ error: String(error?.stack ?? error) }));`,
                args: [],
            });
            if (error) throw new Error(error);
            return value;
        }
        return this.#page.evaluate(call);
    }

    /** Opens the hosting page with `query` and waits until the program runs. */
    async load(query = '') {
        const address = `${this.address}/${query}`;
        if (this.#driver) {
            await this.#driver.send('POST', '/url', { url: address });
            await this.evaluate(watchPage);
        } else {
            await this.#page.goto(address);
        }
        this.link = new Link();
        this.#canvas = undefined;
        await eventually(() => this.evaluate(() => document.querySelector('#curtain:is(.raised, .failed)') !== null));
        assert.equal(await this.evaluate(() => document.getElementById('failure').innerText), '');
    }

    /** Takes the game link's new bytes. */
    async #readLink() {
        const { sent, received } = await this.evaluate(() => ({
            sent: watched.sent.splice(0).join(''),
            received: watched.received.splice(0).join(''),
        }));
        this.link.sent += sent;
        this.link.received += received;
        return this.link;
    }

    async sent() {
        return (await this.#readLink()).sent;
    }

    async received() {
        return (await this.#readLink()).received;
    }

    /** Lets the pointer reach the page again after the game's end. */
    letPointerIn() {
        return this.evaluate(() => {
            window.watched.pointerHeld = false;
        });
    }

    #pageErrors() {
        return this.evaluate(() => window.watched?.errors ?? []);
    }

    /**
     * Closes the game link as a failing network would, and holds back the opening of the next until `rejoin`, so that
     * what the page shows meanwhile stays for as long as a slow engine takes to see it. Resolves to the number of links
     * that the page has opened.
     */
    async cutLink() {
        return this.evaluate(() => {
            watched.holding = true;
            watched.links.at(-1).close();
            return watched.links.length;
        });
    }

    /** Lets the links that the page opens open again, and those held back since `cutLink`. */
    async rejoin() {
        await this.evaluate(() => {
            watched.holding = false;
            for (const open of watched.held.splice(0)) open();
        });
    }

    links() {
        return this.evaluate(() => watched.links.length);
    }

    /** Where a point of the design lies in the page, in CSS pixels. The canvas keeps its place once it has one. */
    async place(x, y) {
        this.#canvas ??= await this.evaluate(() => {
            const { x, y, width } = document.getElementById('game').getBoundingClientRect();
            return { x, y, width };
        });
        const { x: left, y: top, width } = this.#canvas;
        return [Math.round(left + (x * width) / DESIGN_WIDTH), Math.round(top + (y * width) / DESIGN_WIDTH)];
    }

    async click(x, y) {
        await this.drag([x, y], [x, y]);
    }

    async drag(from, to) {
        const [start, end] = [await this.place(...from), await this.place(...to)];
        if (this.#driver) {
            await this.#driver.send('POST', '/actions', actions('pointer', [
                { type: 'pointerMove', x: start[0], y: start[1], duration: 0 },
                { type: 'pointerDown', button: 0 },
                { type: 'pointerMove', x: end[0], y: end[1], duration: 0 },
                { type: 'pointerUp', button: 0 },
            ]));
            return;
        }
        const { mouse } = this.#page;
        await mouse.move(...start);
        await mouse.down();
        await mouse.move(...end);
        await mouse.up();
    }

    /** Types `text` where the focus is. */
    async type(text) {
        if (this.#driver) {
            const keys = [...text].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]);
            await this.#driver.send('POST', '/actions', actions('key', keys));
        } else {
            await this.#page.keyboard.type(text);
        }
    }

    /** Presses one of the keys Enter, Backspace or Escape. */
    async press(key) {
        if (this.#driver) {
            const value = WEBDRIVER_KEYS[key];
            await this.#driver.send('POST', '/actions', actions('key', [{ type: 'keyDown', value }, { type: 'keyUp', value }]));
        } else {
            await this.#page.keyboard.press(key);
        }
    }

    /** The page as the player sees it, as a PNG. */
    async screenshot() {
        if (this.#driver) return Buffer.from(await this.#driver.send('GET', '/screenshot'), 'base64');
        return Buffer.from(await this.#page.screenshot());
    }

    /** What the player sees: `at(x, y)` is the [red, green, blue] of a pixel, of which a CSS pixel has `scale`. */
    async picture() {
        const { at, width } = pixelsOf(await this.screenshot());
        return { at, scale: width / (await this.evaluate(() => innerWidth)) };
    }

    /** The [red, green, blue] that the player sees at a point of the design. */
    async colorAt(x, y) {
        const [left, top] = await this.place(x, y);
        const { at, scale } = await this.picture();
        return at(Math.floor(left * scale), Math.floor(top * scale));
    }

    /**
     * Runs `action`, which opens a window, and resolves to that window's `address` and whether it `hasOpener`. The
     * window is closed after.
     */
    async windowOpenedBy(action) {
        const reachesBack = () => window.opener !== null;
        if (this.#driver) {
            const before = await this.#driver.send('GET', '/window/handles');
            const main = await this.#driver.send('GET', '/window');
            await action();
            let opened;
            await eventually(async () => {
                opened = (await this.#driver.send('GET', '/window/handles')).find((handle) => !before.includes(handle));
                return opened !== undefined;
            });
            await this.#driver.send('POST', '/window', { handle: opened });
            await eventually(() => this.evaluate(() => document.readyState === 'complete'));
            const result = { address: await this.#driver.send('GET', '/url'), hasOpener: await this.evaluate(reachesBack) };
            await this.#driver.send('DELETE', '/window');
            await this.#driver.send('POST', '/window', { handle: main });
            return result;
        }
        const opening = this.engine === 'chromium'
            ? this.#page.context().waitForEvent('page')
            : this.#page.browser().waitForTarget((target) => target.type() === 'page' && target !== this.#page.target())
                .then((target) => target.page());
        await action();
        const page = await opening;
        await page.waitForFunction(() => document.readyState === 'complete');
        const result = { address: page.url(), hasOpener: await page.evaluate(reachesBack) };
        await page.close();
        return result;
    }

    /**
     * Resolves to the bytes that came over the network for the page and what it has asked for since it was opened.
     * WebKit under WebDriver keeps no HTTP cache, so it downloads again a file of the site that it already holds, such
     * as the picture that both the stylesheet and the program show: the cache of a browser that keeps one answers
     * that, and it isn't counted. A request made while the same file was still arriving is counted, as it goes over
     * the network in any browser.
     */
    transferred() {
        return this.evaluate(() => {
            const arrived = new Map();
            let sum = 0;
            for (const { name, startTime, responseEnd, transferSize = 0 } of performance.getEntries().sort((a, b) => a.startTime - b.startTime)) {
                // The site's files are kept for good at their versioned addresses.
                const kept = new URL(name, location.href).searchParams.has('v') && arrived.get(name) <= startTime;
                if (!kept) sum += transferSize;
                if (transferSize > 0 && !arrived.has(name)) arrived.set(name, responseEnd);
            }
            return sum;
        });
    }
}

/**
 * A test of the page in each engine, side by side: `body(t, engine)` runs as a subtest named after the engine.
 * `engines` narrows them down.
 */
export function inEachEngine(title, body, { engines: only = ENGINES } = {}) {
    const engines = only.filter((engine) => ENGINES.includes(engine));
    test(title, { concurrency: Math.max(engines.length, 1) }, async (t) => {
        await Promise.all(engines.map((engine) => t.test(engine, (t) => body(t, engine))));
    });
}
