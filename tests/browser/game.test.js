import { test } from 'node:test';
import { eventually, Site, startStandIn } from './harness.js';

test('the game logs in, loads its pictures and keeps asking the server', async (t) => {
    const site = await Site.open(t, await startStandIn(t));
    const sent = [];
    const fetched = [];
    site.page.on('websocket', (socket) => socket.on('framesent', ({ payload }) => sent.push(payload.toString())));
    site.page.on('response', (response) => response.ok() && fetched.push(response.url()));
    await site.load();

    await eventually(() => fetched.some((address) => address.includes('/image.php')));
    await eventually(() => sent.filter((frame) => frame.includes('onlinePlayerCount')).length >= 2);
});
