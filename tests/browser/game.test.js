import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Site, startStandIn } from './harness.js';
import { playToFirstMove } from './mainRoad.js';

test('the game in its page goes from the splash to a move at the table by real mouse events', async (t) => {
    const site = await Site.open(t, await startStandIn(t, ['--seed', '1']));
    let sent = '';
    let received = '';
    const fetched = [];
    site.page.on('websocket', (socket) => {
        socket.on('framesent', ({ payload }) => (sent += payload.toString('latin1')));
        socket.on('framereceived', ({ payload }) => (received += payload.toString('latin1')));
    });
    site.page.on('response', (response) => response.ok() && fetched.push(response.url()));
    await site.load();

    const { mouse } = site.page;
    await playToFirstMove({
        inPage: true,
        click: (x, y) => site.click(x, y),
        async drag(from, to) {
            await mouse.move(...(await site.place(...from)));
            await mouse.down();
            await mouse.move(...(await site.place(...to)));
            await mouse.up();
        },
        sent: () => sent,
        received: () => received,
    });
    assert.ok(fetched.some((address) => address.includes('/image.php')));
});
