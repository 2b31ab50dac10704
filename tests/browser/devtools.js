import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as pause } from 'node:timers/promises';
import { built, CHROMIUM, eventually } from './harness.js';

/**
 * A page of a Chromium driven over the DevTools protocol alone, for what Playwright can't show: Playwright emulates
 * the focus of each of its pages, and the browser takes that for a capture of the page, which keeps it visible
 * whatever covers it. Here a second tab in front hides the page as it would hide a player's.
 */
export class DevToolsPage {
    /** Opens the site at `address` on a phone's touch screen of `width` x `height` page pixels, `scale` true pixels to one. */
    static async open(test, address, { width, height, scale }) {
        const profile = await mkdtemp(path.join(tmpdir(), 'brindel-devtools-'));
        const browser = spawn(
            CHROMIUM.executablePath,
            [...CHROMIUM.args, '--headless', '--no-sandbox', '--no-first-run', '--remote-debugging-pipe',
                `--user-data-dir=${profile}`, 'about:blank'],
            { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] },
        );
        const page = new DevToolsPage(browser);
        test.after(async () => {
            // Closed through the protocol, the browser ends its helpers' processes, which write in the profile, first.
            const running = () => browser.exitCode === null && browser.signalCode === null;
            const exited = running() ? once(browser, 'exit') : Promise.resolve();
            await Promise.race([page.send('Browser.close', {}, { toBrowser: true }).catch(() => {}), pause(5_000)]);
            if (running()) browser.kill();
            await exited;
            await rm(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
        });

        let target;
        await eventually(async () => {
            target = (await page.send('Target.getTargets')).targetInfos.find(({ type }) => type === 'page');
            return target !== undefined;
        });
        page.targetId = target.targetId;
        page.session = (await page.send('Target.attachToTarget', { targetId: target.targetId, flatten: true })).sessionId;
        await Promise.all(['Page.enable', 'Runtime.enable', 'Network.enable'].map((method) => page.send(method)));
        await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true });
        await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

        const settings = await readFile(built('web/site/settings.json'), 'utf8');
        const body = Buffer.from(settings.replaceAll('127.0.0.1:9900', new URL(address).host)).toString('base64');
        page.on('Fetch.requestPaused', ({ requestId }) => page.send('Fetch.fulfillRequest', { requestId, responseCode: 200, body }));
        await page.send('Fetch.enable', { patterns: [{ urlPattern: '*/settings.json*' }] });
        page.address = address;
        return page;
    }

    errors = [];
    #browser;
    #next = 0;
    #answers = new Map();
    #listeners = new Map();
    #cover;
    #frames = { sent: '', received: '' };

    constructor(browser) {
        this.#browser = browser;
        let pending = '';
        browser.stdio[4].on('data', (chunk) => {
            pending += chunk;
            for (let end; (end = pending.indexOf('\0')) >= 0; pending = pending.slice(end + 1)) this.#receive(JSON.parse(pending.slice(0, end)));
        });
        const bytes = ({ opcode, payloadData }) => Buffer.from(payloadData, opcode === 2 ? 'base64' : 'utf8').toString('latin1');
        this.on('Network.webSocketFrameSent', ({ response }) => (this.#frames.sent += bytes(response)));
        this.on('Network.webSocketFrameReceived', ({ response }) => (this.#frames.received += bytes(response)));
        this.on('Runtime.exceptionThrown', ({ exceptionDetails }) => this.errors.push(exceptionDetails.exception?.description));
    }

    /** Sends a command to the page, or with `toBrowser` to the browser, and resolves to its result. */
    send(method, params = {}, { toBrowser = !this.session } = {}) {
        const id = ++this.#next;
        const message = { id, method, params, ...(toBrowser ? {} : { sessionId: this.session }) };
        this.#browser.stdio[3].write(`${JSON.stringify(message)}\0`);
        return new Promise((resolve, reject) => this.#answers.set(id, { resolve, reject, method }));
    }

    on(event, listener) {
        this.#listeners.set(event, [...(this.#listeners.get(event) ?? []), listener]);
    }

    #receive({ id, method, params, result, error }) {
        if (id === undefined) return this.#listeners.get(method)?.forEach((listener) => listener(params));
        const answer = this.#answers.get(id);
        this.#answers.delete(id);
        if (error) answer.reject(new Error(`${answer.method}: ${error.message}`));
        else answer.resolve(result);
    }

    /** The value of a script's expression, awaited. */
    async evaluate(expression) {
        const { result, exceptionDetails } = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
        if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
        return result.value;
    }

    async addInitScript(script) {
        await this.send('Page.addScriptToEvaluateOnNewDocument', { source: `(${script})()` });
    }

    /** Opens the hosting page and waits until the program runs. */
    async load() {
        await this.send('Page.navigate', { url: `${this.address}/` });
        await eventually(() => this.evaluate(`!!document.querySelector('#curtain.raised')`));
    }

    /** Puts a blank tab in front of the page, which hides it. */
    async cover() {
        this.#cover = (await this.send('Target.createTarget', { url: 'about:blank' }, { toBrowser: true })).targetId;
    }

    /** Brings the page to the front again, and closes the tab that hid it. */
    async uncover() {
        await this.send('Target.activateTarget', { targetId: this.targetId }, { toBrowser: true });
        await this.send('Target.closeTarget', { targetId: this.#cover }, { toBrowser: true });
    }

    /** Touches of one finger at points in page pixels; none for its end. */
    touch(type, points) {
        return this.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y]) => ({ x, y, id: 1 })) });
    }

    /** The game link's bytes, so far, each way. */
    sent = () => this.#frames.sent;
    received = () => this.#frames.received;
}
