import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { setTimeout as pause } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { isDeepStrictEqual } from 'node:util';
import { chromium } from 'playwright-core';

/** Only ends a test that would hang. */
const PATIENCE_MS = 60_000;
const DESIGN_WIDTH = 960;

const root = fileURLToPath(new URL('../..', import.meta.url));
export const built = (...names) => path.join(root, 'build', ...names);
export const program = (name) => built(process.env.BRINDEL_PRESET ?? 'release', 'bin', name);

/** Asks until the answer is the expected one. */
export async function eventually(ask, expected = true) {
    const deadline = Date.now() + PATIENCE_MS;
    let answer;
    while (!isDeepStrictEqual((answer = await ask()), expected) && Date.now() < deadline) await pause(25);
    assert.deepEqual(answer, expected);
}

/** On the game link: the ping that the client sends each second once the lobby shows, and not before. */
export const PING = '\0\0\0\x02\x01\x02';

/** How the tests launch Chromium, and the size of its page. */
export const CHROMIUM = {
    executablePath: '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-proxy-server'],
};
export const VIEWPORT = { width: 1200, height: 900 };

/**
 * The stand-in on free ports, serving the site, whose settings name its address, until the test ends. Resolves to
 * its web address.
 */
export const startStandIn = async (test, options) => (await startStandInWithPorts(test, options)).web;

/** The same; resolves to its web address and the game link's TCP port. */
export async function startStandInWithPorts(test, options = []) {
    await mkdir(built('web/site'), { recursive: true });
    const standIn = spawn(
        program('brindel-standin'),
        ['--content', built('content'), '--site', built('web/site'), '--port', '0', '--http-port', '0', ...options],
        { stdio: ['ignore', 'pipe', 'inherit'] },
    );
    test.after(() => standIn.kill());
    await once(standIn, 'spawn');
    for await (const line of createInterface(standIn.stdout)) {
        return { web: line.match(/http:\/\/[\d.:]+/)[0], gamePort: Number(line.match(/game=[\d.]+:(\d+)/)[1]) };
    }
    throw new Error('the stand-in did not start');
}

/** The site in a Chromium of its own, which closes with the test. An uncaught error in the page fails the test. */
export class Site {
    /** `device` takes Playwright's context options. Call `load` once the page's routes are set. */
    static async open(test, address, device = {}) {
        const browser = await chromium.launch(CHROMIUM);
        const site = new Site(await browser.newPage({ viewport: VIEWPORT, ...device }), address);
        test.after(async () => {
            await browser.close();
            assert.deepEqual(site.errors, []);
        });
        return site;
    }

    errors = [];

    constructor(page, address) {
        this.page = page;
        this.address = address;
        this.canvas = page.locator('#game');
        page.setDefaultTimeout(PATIENCE_MS);
        page.on('pageerror', (error) => this.errors.push(error.stack));
        page.on('console', (message) => {
            // The program logs the exceptions that it stops; the browser, each request that fails.
            if (message.type() === 'error' && message.args().length > 0) this.errors.push(message.text());
        });
    }

    /** Serves the program of the web build's folder `name` in the game's place, whatever version its address carries. */
    async replaceProgram(name) {
        for (const file of ['brindel.js', 'brindel.wasm']) {
            const isFile = (address) => address.pathname === `/${file}`;
            await this.page.route(isFile, (route) => route.fulfill({ path: built('web', name, file) }));
        }
    }

    /** Opens the hosting page and waits until the program runs. */
    async load(query = '') {
        await this.page.goto(`${this.address}/${query}`);
        await this.page.locator('#curtain:is(.raised, .failed)').waitFor({ state: 'attached' });
        assert.equal(await this.page.locator('#failure').innerText(), '');
    }

    /** Where a point of the 960 x 800 design lies in the page. */
    async place(x, y) {
        const box = await this.canvas.boundingBox();
        return [box.x + (x * box.width) / DESIGN_WIDTH, box.y + (y * box.width) / DESIGN_WIDTH];
    }

    async click(x, y) {
        await this.page.mouse.click(...(await this.place(x, y)));
    }

    /** The [red, green, blue] that the player sees at a point of the design. */
    async colorAt(x, y) {
        const [left, top] = await this.place(x, y);
        const png = await this.page.screenshot({ clip: { x: left, y: top, width: 1, height: 1 } });
        return this.page.evaluate(async (bytes) => {
            const context = new OffscreenCanvas(1, 1).getContext('2d');
            context.drawImage(await createImageBitmap(new Blob([new Uint8Array(bytes)])), 0, 0);
            return [...context.getImageData(0, 0, 1, 1).data.slice(0, 3)];
        }, [...png]);
    }

    /**
     * Takes the WebGL context away, runs `meanwhile`, and gives the context back. `unheard` runs first, while the
     * program has not been told of the loss yet, as a browser may tell it only a good many frames after.
     */
    async loseContext({ unheard = () => {}, meanwhile = () => {} } = {}) {
        const control = await this.canvas.evaluateHandle((canvas) => canvas.getContext('webgl').getExtension('WEBGL_lose_context'));
        await this.page.evaluate((control) => new Promise((resolve) => {
            addEventListener('webglcontextlost', (event) => {
                event.preventDefault(); // asks for it back, as the page does
                event.stopImmediatePropagation();
                resolve();
            }, { capture: true, once: true });
            control.loseContext();
        }), control);
        await unheard();
        // The page's own listener takes the event as it would the browser's.
        await this.page.evaluate(async () => {
            document.getElementById('game').dispatchEvent(new WebGLContextEvent('webglcontextlost', { cancelable: true }));
            await new Promise(setTimeout);
        });
        await meanwhile();
        await this.page.evaluate((control) => new Promise((resolve) => {
            document.getElementById('game').addEventListener('webglcontextrestored', () => setTimeout(resolve), { once: true });
            control.restoreContext();
        }), control);
    }
}
