import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as pause } from 'node:timers/promises';
import { chromium } from 'playwright-core';
import { CHROMIUM, PING, Site, startStandInWithPorts, VIEWPORT } from './harness.js';

/** A phone's link, as the browser holds it: bytes a second each way, and the wait for each answer. */
const PHONE_LINK = { offline: false, latency: 150, downloadThroughput: 1_600_000 / 8, uploadThroughput: 750_000 / 8 };
/** Only ends a visit that would hang: a first visit over the phone's link takes half a minute. */
const PATIENCE_MS = 240_000;
/** The lobby has shown what it shows first when nothing more has been asked for so long. */
const QUIET_MS = 2_000;

/**
 * Visits the site twice over a phone's link, in the same new profile, at the same address. `t` is a test, or
 * anything else whose `after` takes what to do at the end.
 * Resolves to the two visits, each as `visit` tells it.
 */
export async function visitTwice(t) {
    const profile = await mkdtemp(path.join(tmpdir(), 'brindel-profile-'));
    t.after(() => rm(profile, { recursive: true, force: true }));
    const { web } = await startStandInWithPorts(t, ['--seed', '1']);
    return { first: await visit(web, profile), again: await visit(web, profile) };
}

/**
 * Opens the plain page at `address` in a Chromium on `profile` and waits for the lobby, and for the pictures that it shows
 * first. Resolves to `bytes`, the bytes of the HTTP responses to what the page asked for until then, headers
 * included, and `responses`, how many came over the link (`cached`: how many the browser's cache answered);
 * `seconds` from the page's request to the lobby, which the first ping tells less than a second late;
 * `answered`, each request answered, and `errors`, what the page reported as errors and the requests that
 * failed.
 */
export async function visit(address, profile) {
    const context = await chromium.launchPersistentContext(profile, { ...CHROMIUM, viewport: VIEWPORT });
    try {
        const page = context.pages()[0] ?? (await context.newPage());
        const site = new Site(page, address);
        const network = await context.newCDPSession(page);
        const requests = new Map();
        let asked;
        let lastAsked;
        let shown;
        let showing;
        const lobby = new Promise((resolve) => (showing = resolve));

        network.on('Network.requestWillBeSent', ({ requestId, timestamp, request }) => {
            // What the page sends of its own accord, such as its reports, follows timers of its own.
            if (!/^https?:/.test(request.url) || request.method !== 'GET') return;
            asked ??= timestamp;
            lastAsked = Date.now();
            if (!requests.has(requestId)) requests.set(requestId, { url: request.url, done: false, bytes: 0 });
        });
        const noted = (requestId, change) => {
            const request = requests.get(requestId);
            if (request) Object.assign(request, change);
        };
        network.on('Network.responseReceived', ({ requestId, response }) =>
            noted(requestId, { cached: Boolean(response.fromDiskCache || response.fromPrefetchCache) }),
        );
        network.on('Network.requestServedFromCache', ({ requestId }) => noted(requestId, { cached: true }));
        network.on('Network.loadingFinished', ({ requestId, encodedDataLength }) =>
            noted(requestId, { done: true, bytes: encodedDataLength }),
        );
        network.on('Network.loadingFailed', ({ requestId, errorText }) => noted(requestId, { done: true, failed: errorText }));
        network.on('Network.webSocketFrameSent', ({ timestamp, response }) => {
            const binary = response.opcode === 2;
            if (shown === undefined && binary && Buffer.from(response.payloadData, 'base64').includes(PING, 0, 'latin1')) {
                shown = timestamp;
                showing();
            }
        });
        await network.send('Network.enable');
        await network.send('Network.emulateNetworkConditions', PHONE_LINK);

        const deadline = Date.now() + PATIENCE_MS;
        const patience = new AbortController();
        const late = pause(PATIENCE_MS, 'late', { signal: patience.signal }).catch(() => {});
        await page.goto(`${address}/`, { waitUntil: 'commit', timeout: PATIENCE_MS });
        const outcome = await Promise.race([lobby, late]);
        patience.abort();
        if (outcome === 'late') throw new Error('the lobby did not show');
        const settled = () => Date.now() - lastAsked >= QUIET_MS && [...requests.values()].every(({ done }) => done);
        while (!settled() && Date.now() < deadline) await pause(50);

        const answered = [...requests.values()].filter(({ done, failed }) => done && !failed);
        const failed = [...requests.values()].filter(({ done, failed }) => !done || failed);
        return {
            bytes: answered.reduce((sum, { bytes }) => sum + bytes, 0),
            responses: answered.filter(({ cached }) => !cached).length,
            cached: answered.filter(({ cached }) => cached).length,
            seconds: shown - asked,
            answered,
            errors: [...site.errors, ...failed.map(({ url, failed }) => `${url}: ${failed ?? 'no answer'}`)],
        };
    } finally {
        await context.close();
    }
}

/** A visit as a line of a report. */
export const described = ({ bytes, responses, cached }) =>
    `${bytes.toLocaleString('en')} bytes in ${responses} responses${cached ? `, and ${cached} from the cache` : ''}`;
