import assert from 'node:assert/strict';
import { once } from 'node:events';
import net from 'node:net';
import { test } from 'node:test';
import { setTimeout as pause } from 'node:timers/promises';
import { inEachEngine, Tab } from './engines.js';
import { eventually, PING, Site, startStandIn } from './harness.js';
import { described, visitTwice } from './visits.js';

const FIRST_VISIT_BYTES = 1_500_000;
const RETURN_VISIT_BYTES = 150_000;

test('over a phone link a first visit downloads at most 1.5 MB up to the lobby, and a return visit 150 KB', async (t) => {
    const { first, again } = await visitTwice(t);
    t.diagnostic(`first visit: ${described(first)}, at most ${FIRST_VISIT_BYTES.toLocaleString('en')} bytes`);
    t.diagnostic(`return visit: ${described(again)}, at most ${RETURN_VISIT_BYTES.toLocaleString('en')} bytes`);
    assert.deepEqual([first.errors, again.errors], [[], []]);
    assert.ok(first.bytes <= FIRST_VISIT_BYTES, `first visit: ${first.bytes} bytes`);
    assert.ok(again.bytes <= RETURN_VISIT_BYTES, `return visit: ${again.bytes} bytes`);
});

/**
 * Where no network events are to be had, Resource Timing counts the bytes that came over the wire. The return visit
 * is the same browser's second visit, with what it keeps from the first; WebKit under WebDriver keeps nothing, since
 * its browser runs without a store of its own while it is driven, and a second visit in the same session downloads
 * everything again: it makes only the first.
 */
inEachEngine('a first visit downloads at most 1.5 MB up to the lobby, and a return visit 150 KB', async (t, engine) => {
    const tab = await Tab.open(t, engine, await startStandIn(t, ['--seed', '1']));
    const visit = (name) => tab.step(name, async () => {
        await tab.load();
        await eventually(async () => (await tab.sent()).includes(PING));
        // The lobby has shown what it shows first when nothing more has been asked for so long.
        const asked = () => tab.evaluate(() => performance.getEntries().length);
        for (let count = -1, now; (now = await asked()) !== count; count = now) await pause(2_000);
        return tab.transferred();
    });
    const first = await visit('the first visit');
    t.diagnostic(`${engine}: first visit ${first.toLocaleString('en')} bytes, at most ${FIRST_VISIT_BYTES.toLocaleString('en')}`);
    assert.ok(first <= FIRST_VISIT_BYTES, `[${engine}] first visit: ${first} bytes`);
    if (engine === 'webkit') return;
    const again = await visit('the return visit');
    t.diagnostic(`${engine}: return visit ${again.toLocaleString('en')} bytes, at most ${RETURN_VISIT_BYTES.toLocaleString('en')}`);
    assert.ok(again <= RETURN_VISIT_BYTES, `[${engine}] return visit: ${again} bytes`);
}, { engines: ['firefox', 'webkit'] });

/**
 * A loopback port in front of the web address `target`, until the test ends. Resolves to its `address` and the paths,
 * with their queries, that came through it, as often as they were asked for.
 */
async function countingRequests(t, target) {
    const { hostname, port } = new URL(target);
    const asked = [];
    const server = net.createServer((client) => {
        const upstream = net.connect(Number(port), hostname);
        let line = '';
        client.on('data', (chunk) => {
            line += chunk.toString('latin1');
            for (const [, path] of line.matchAll(/^[A-Z]+ (\S+) HTTP\/1\.1\r$/gm)) asked.push(path);
            line = line.slice(line.lastIndexOf('\n') + 1);
        });
        for (const [from, to] of [[client, upstream], [upstream, client]]) {
            from.pipe(to);
            from.on('error', () => to.destroy());
        }
    });
    await once(server.listen(0, '127.0.0.1'), 'listening');
    t.after(() => server.close());
    return { address: `http://127.0.0.1:${server.address().port}`, asked };
}

// Counted where the bytes leave the server, since an engine may report one download for its preload and another for
// the request that takes it.
inEachEngine('the page downloads each file that it preloads once', async (t, engine) => {
    const proxy = await countingRequests(t, await startStandIn(t));
    const tab = await Tab.open(t, engine, proxy.address);
    await tab.step('start-up to the lobby', async () => {
        await tab.load();
        await eventually(async () => (await tab.sent()).includes(PING));
    });
    await tab.step('the preloads', async () => {
        const preloads = await tab.evaluate(() =>
            [...document.querySelectorAll('link[rel=preload], link[rel=modulepreload]')].map(({ href }) => new URL(href).pathname + new URL(href).search),
        );
        assert.ok(preloads.some((path) => path.startsWith('/brindel.wasm?')), preloads.join());
        const times = Object.fromEntries(preloads.map((path) => [path, proxy.asked.filter((asked) => asked === path).length]));
        assert.deepEqual(times, Object.fromEntries(preloads.map((path) => [path, 1])));
    });
});

// Such as one that knows no type for .wasm files. The program is compiled once it has arrived, from its one download.
test('the page starts from a host that sends the program as application/octet-stream', async (t) => {
    const site = await Site.open(t, await startStandIn(t));
    let sent = 0;
    await site.page.route((address) => address.pathname === '/brindel.wasm', async (route) => {
        sent++;
        const response = await route.fetch();
        await route.fulfill({ response, headers: { ...response.headers(), 'content-type': 'application/octet-stream' } });
    });
    await site.load();
    assert.equal(sent, 1);
});
