import assert from 'node:assert/strict';
import { test } from 'node:test';
import { eventually, Site, startStandIn } from './harness.js';
import { clickOnDialog, playToFirstMove, playToTheEnd } from './mainRoad.js';

const times = (text, word) => text.split(word).length - 1;

/** A player at the site's page, by the mouse, who sees the bytes of the game link. Make it before the load. */
function playerAt(site) {
    let sent = '';
    let received = '';
    site.page.on('websocket', (socket) => {
        socket.on('framesent', ({ payload }) => (sent += payload.toString('latin1')));
        socket.on('framereceived', ({ payload }) => (received += payload.toString('latin1')));
    });
    // The canvas stays where it is, so that a drag needs no more than the mouse's own steps.
    let canvas;
    const place = async ([x, y]) => {
        canvas ??= await site.canvas.boundingBox();
        return [canvas.x + (x * canvas.width) / 960, canvas.y + (y * canvas.width) / 960];
    };
    return {
        inPage: true,
        click: (x, y) => site.click(x, y),
        async drag(from, to) {
            const { mouse } = site.page;
            await mouse.move(...(await place(from)));
            await mouse.down();
            await mouse.move(...(await place(to)));
            await mouse.up();
        },
        sent: () => sent,
        received: () => received,
    };
}

test('the game in its page goes from the splash to a move at the table by real mouse events', async (t) => {
    const site = await Site.open(t, await startStandIn(t, ['--seed', '1']));
    const fetched = [];
    const player = playerAt(site);
    site.page.on('response', (response) => response.ok() && fetched.push(response.url()));
    await site.load();

    await playToFirstMove(player);
    assert.ok(fetched.some((address) => address.includes('/image.php')));
});

test('a whole game in its page is played to its result by the mouse, through a cut of the game link', async (t) => {
    const site = await Site.open(t, await startStandIn(t, ['--seed', '2']));
    // The page's game links, so that the test can cut one as a failing network would.
    await site.page.addInitScript(() => {
        const Native = window.WebSocket;
        window.gameLinks = [];
        window.WebSocket = class extends Native {
            constructor(...args) {
                super(...args);
                window.gameLinks.push(this);
            }
        };
    });
    const player = playerAt(site);
    await site.load();
    await playToFirstMove(player);

    await playToTheEnd(player, {
        midwayAfter: 12,
        async midway() {
            const asked = times(player.sent(), 'opponent');
            await site.page.evaluate(() => window.gameLinks.at(-1).close());
            await eventually(() => times(player.sent(), 'opponent') > asked);
            assert.equal(await site.page.evaluate(() => window.gameLinks.length), 2);
        },
    });
    assert.ok(times(player.sent(), 'changeChecker') > 12);
    assert.equal(times(player.sent(), 'undo'), 0, 'no move was taken back by a stray click');

    // The result dialog offers another game.
    const started = times(player.sent(), 'startGame');
    await eventually(async () => {
        await clickOnDialog(player, 'Popup2', 'Finish_Popup', 'Green_Button', { high: true });
        return times(player.sent(), 'startGame') > started;
    });
});
