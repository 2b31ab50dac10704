import assert from 'node:assert/strict';
import { test } from 'node:test';
import { isDeepStrictEqual } from 'node:util';
import { setTimeout as pause } from 'node:timers/promises';
import { DevToolsPage } from './devtools.js';
import { Tab } from './engines.js';
import { eventually, PING, Site, startStandIn } from './harness.js';
import { decodeLink } from './link.js';
import {
    clickInside,
    clickOnDialog,
    enterLobby,
    moveFromTheHead,
    onDialog,
    playToFirstMove,
    playToTheEnd,
    tryEveryPoint,
} from './mainRoad.js';
import { idleFrameRequests } from './phoneFrames.js';

/** A phone on its side: its screen in page pixels, three true pixels to each. */
const PHONE = { width: 844, height: 390 };
const SCALE = 3;
const times = (text, word) => text.split(word).length - 1;

/** From before the page's own scripts: the pointers that pressed, by kind, and the program's draw calls. */
function watchThePage() {
    window.seen = { presses: {}, draws: 0 };
    addEventListener('pointerdown', ({ pointerType }) => (seen.presses[pointerType] = (seen.presses[pointerType] ?? 0) + 1), true);
    for (const name of ['drawArrays', 'drawElements']) {
        const draw = WebGLRenderingContext.prototype[name];
        WebGLRenderingContext.prototype[name] = function (...values) {
            ++seen.draws;
            return draw.apply(this, values);
        };
    }
}

/** The canvas's size in page pixels and its backing store's and drawing buffer's sizes. */
function measureCanvas() {
    const canvas = document.getElementById('game');
    const { width, height } = canvas.getBoundingClientRect();
    const context = canvas.getContext('webgl');
    return {
        page: [width, height],
        store: [canvas.width, canvas.height],
        drawing: [context.drawingBufferWidth, context.drawingBufferHeight],
    };
}

/** Nothing is stretched: the canvas has a true pixel for each of the screen's. */
function assertTruePixels({ page, store, drawing }, scale = SCALE) {
    assert.deepEqual(store, page.map((length) => Math.round(length * scale)));
    assert.deepEqual(drawing, store);
}

/**
 * A player's one finger, in the design's units: `box` gives the canvas's place in page pixels at the time, `tap`
 * taps a point of the page and `touch(type, points)` sends the touch events of the protocol.
 */
function finger({ box, tap, touch, sent, received }) {
    const place = async ([x, y]) => {
        const canvas = await box();
        return [canvas.x + (x * canvas.width) / 960, canvas.y + (y * canvas.width) / 960];
    };
    return {
        inPage: true,
        sent,
        received,
        click: async (x, y) => tap(...(await place([x, y]))),
        async drag(from, to) {
            const [start, end] = [await place(from), await place(to)];
            await touch('touchStart', [start]);
            for (let step = 1; step <= 4; ++step) await touch('touchMove', [start.map((at, axis) => at + ((end[axis] - at) * step) / 4)]);
            await touch('touchEnd', []);
        },
    };
}

/** Plays on until the opponent has rolled, and not a touch longer. */
async function endTheTurn(player) {
    const rolls = times(player.received(), 'dice');
    const isOurs = () => times(player.received(), 'dice') === rolls;
    const whileOurs = { ...player, drag: async (...points) => isOurs() && player.drag(...points) };
    while (isOurs()) await tryEveryPoint(whileOurs);
}

/**
 * Taps the chat's input and lets go of it again. Resolves to the size of its font as set, which iOS's browsers zoom
 * into when it is under 16 px, and as shown, for each unit of the canvas's width.
 */
async function tapTheChat(player, page) {
    await clickInside(player, 'Game_Screen', ['Chat'], 'Input_Holder');
    await eventually(() => page.evaluate(() => document.activeElement?.tagName === 'INPUT'));
    return page.evaluate(() => {
        const input = document.activeElement;
        const set = parseFloat(getComputedStyle(input).fontSize);
        const shown = (set * input.getBoundingClientRect().width) / input.offsetWidth;
        input.blur();
        return { set, shown: shown / document.getElementById('game').getBoundingClientRect().width };
    });
}

test('on a phone the game is played by touch alone at true pixels, and follows its window\'s new sizes', async (t) => {
    const device = { viewport: PHONE, deviceScaleFactor: SCALE, hasTouch: true, isMobile: true };
    const site = await Site.open(t, await startStandIn(t, ['--seed', '3']), device);
    const { page } = site;
    await page.addInitScript(watchThePage);
    let [sent, received] = ['', ''];
    page.on('websocket', (socket) => {
        socket.on('framesent', ({ payload }) => (sent += payload.toString('latin1')));
        socket.on('framereceived', ({ payload }) => (received += payload.toString('latin1')));
    });
    const devTools = await page.context().newCDPSession(page);
    const player = finger({
        box: () => site.canvas.boundingBox(),
        tap: (x, y) => page.touchscreen.tap(x, y),
        touch: (type, points) => devTools.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y]) => ({ x, y })) }),
        sent: () => sent,
        received: () => received,
    });
    const canvas = () => page.evaluate(measureCanvas);

    await site.load();
    assert.deepEqual((await canvas()).page, [468, 390]);
    assertTruePixels(await canvas());
    await playToFirstMove(player);
    const chatOnThePhone = await tapTheChat(player, page);

    // Upright, then as a desktop's window: the canvas follows at true pixels, and the touches still land.
    await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
    await eventually(async () => (await canvas()).page, [390, 325]);
    await eventually(async () => (await canvas()).store, [1170, 975]);
    assertTruePixels(await canvas());
    await endTheTurn(player);
    await page.setViewportSize({ width: 1200, height: 900 });
    await eventually(async () => (await canvas()).store, [2880, 2400]);
    assertTruePixels(await canvas());
    await moveFromTheHead(player);

    // The chat's text is as large against the table on the phone as on the desktop, and set large enough for iOS.
    const chatOnTheDesktop = await tapTheChat(player, page);
    for (const { set } of [chatOnThePhone, chatOnTheDesktop]) assert.ok(set >= 16, `the chat's input set at ${set} px`);
    assert.ok(Math.abs(chatOnThePhone.shown / chatOnTheDesktop.shown - 1) < 0.01, JSON.stringify([chatOnThePhone, chatOnTheDesktop]));

    const { presses } = await page.evaluate(() => window.seen);
    assert.deepEqual(Object.keys(presses), ['touch']);
});

test('no pinch, pan or double tap anywhere on the page zooms it or moves it', async (t) => {
    const device = { viewport: PHONE, deviceScaleFactor: SCALE, hasTouch: true, isMobile: true };
    const site = await Site.open(t, await startStandIn(t), device);
    const { page } = site;
    const devTools = await page.context().newCDPSession(page);
    await site.load();
    const touch = (type, points) =>
        devTools.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
    // Each finger from its first point to its last, in steps a frame apart.
    const gesture = async (...fingers) => {
        await touch('touchStart', fingers.map(([from]) => from));
        for (let step = 1; step <= 10; ++step) {
            await touch('touchMove', fingers.map(([from, to]) => from.map((at, axis) => at + ((to[axis] - at) * step) / 10)));
            await pause(16);
        }
        await touch('touchEnd', []);
        await pause(300);
    };
    const pinch = ([x, y], from, to) => gesture([[x - from, y], [x - to, y]], [[x + from, y], [x + to, y]]);
    const pan = ([x, y], [byX, byY]) => gesture([[x, y], [x + byX, y + byY]]);
    const view = () => page.evaluate(() => ({ scale: visualViewport.scale, x: visualViewport.pageLeft, y: visualViewport.pageTop }));
    const still = { scale: 1, x: 0, y: 0 };

    const { x, width } = await site.canvas.boundingBox();
    for (const place of [[x / 2, PHONE.height / 2], [x + width / 2, PHONE.height / 2]]) {
        await pinch(place, 20, 90);
        assert.deepEqual(await view(), still, `a pinch at ${place}`);
        await pan(place, [60, 40]);
        await pinch(place, 90, 20);
        assert.deepEqual(await view(), still, `a pan and a pinch at ${place}`);
        for (const _ of [1, 2]) await page.touchscreen.tap(...place);
        await pause(300);
        assert.deepEqual(await view(), still, `a double tap at ${place}`);
    }
});

test('a hidden page draws nothing, and is still in step with the game when it shows again', async (t) => {
    const page = await DevToolsPage.open(t, await startStandIn(t, ['--seed', '4']), { ...PHONE, scale: SCALE });
    t.after(() => assert.deepEqual(page.errors, []));
    await page.addInitScript(watchThePage);
    const tap = async (x, y) => {
        await page.touch('touchStart', [[x, y]]);
        await page.touch('touchEnd', []);
    };
    const box = () => page.evaluate(`(({ x, y, width, height }) => ({ x, y, width, height }))(document.getElementById('game').getBoundingClientRect())`);
    const player = finger({ box, tap, touch: (type, points) => page.touch(type, points), sent: page.sent, received: page.received });
    const draws = () => page.evaluate('seen.draws');
    await page.load();
    await playToFirstMove(player);
    await endTheTurn(player);

    // The opponent moves meanwhile; the page keeps its game link alive, and draws nothing.
    await page.cover();
    await eventually(() => page.evaluate('document.visibilityState'), 'hidden');
    const [drawn, pings, moves] = [await draws(), times(page.sent(), PING), times(page.received(), 'changeChecker')];
    await eventually(() => times(page.received(), 'changeChecker') > moves);
    await pause(3000);
    assert.equal(await draws(), drawn);
    assert.ok(times(page.sent(), PING) > pings);

    // Shown again, it draws, and the next turn is played with no resynchronisation.
    await page.uncover();
    await eventually(() => page.evaluate('document.visibilityState'), 'visible');
    await eventually(async () => (await draws()) > drawn);
    await moveFromTheHead(player);
    await endTheTurn(player);
    assert.equal(times(page.received(), 'synchronize'), 0);
});

test('a settled lobby lets the phone sleep: it asks for no frame that draws nothing, and its link goes on', async (t) => {
    // As the bench's limit of 20 in 10 s. The buttons' shimmer, which sweeps now and then, draws in its frames.
    const { requests, drawing, pings } = await idleFrameRequests(t, 3_000);
    assert.ok(requests - drawing <= 6, `${requests} animation frames asked for in 3 s, ${drawing} of which drew`);
    assert.ok(pings >= 2, `${pings} pings in 3 s`);
});

/** The help's scrolled pages, in the dialog's template, a little inside their clip. */
const HELP_PAGES = [[54, 134], [676, 456]];
/** The help's button of the lobby's settings menu, in the design, where it shows while the menu is open. */
const MENU_HELP = [[904, 62], [950, 108]];
const [LEAVE_ROOM, LEFT_ROOM] = [0x04, 0x84];
/** Where a point of the help's template lies in the design: the help stands 20 units below the middle. */
const onHelp = (client, [x, y]) => onDialog(client, 'Popup', 'Help_Popup', [x, y + 20]);
const isRed = ([red, green, blue]) => red > 150 && green < 90 && blue < 90;
const framesOfType = async (bytes, wanted) => decodeLink(await bytes).filter(({ type }) => type === wanted).length;

/**
 * Opens the help from the lobby's cog and scrolls it down by three steps, which bring the lobby's friends panel and
 * its caption into sight; resolves to the pages' pixels once they have settled.
 */
async function helpAsSeen(tab) {
    const closed = await pixelsIn(tab, ...MENU_HELP);
    await clickInside(tab, 'Room_Screen', ['Header', 'Settings'], 'Settings_Button');
    await eventually(async () => !isDeepStrictEqual(await pixelsIn(tab, ...MENU_HELP), closed));
    await clickInside(tab, 'Room_Screen', ['Header', 'Settings'], 'Question_Button');
    await eventually(async () => {
        const button = (await pixelsIn(tab, onHelp(tab, [688, 46]), onHelp(tab, [734, 92]))).flat();
        return button.filter(isRed).length > button.length / 5;
    });
    let seen = await settled(tab);
    for (let step = 0; step < 3; ++step) {
        await tab.click(...onHelp(tab, [711, 427]));
        seen = await settled(tab, seen);
    }
    return seen;
}

/** The pixels that the player sees between two corners in the design, as rows of [red, green, blue]. */
async function pixelsIn(tab, topLeft, bottomRight) {
    const [[left, top], [right, bottom]] = [await tab.place(...topLeft), await tab.place(...bottomRight)];
    const { at, scale } = await tab.picture();
    const rows = [];
    for (let y = Math.ceil(top * scale); y < bottom * scale; ++y) {
        const row = [];
        for (let x = Math.ceil(left * scale); x < right * scale; ++x) row.push(at(x, y));
        rows.push(row);
    }
    return rows;
}

/** The help's pages as two screenshots in a row show them alike, and unlike `before`. */
async function settled(tab, before) {
    const shoot = () => pixelsIn(tab, ...HELP_PAGES.map((corner) => onHelp(tab, corner)));
    let last = await shoot();
    await eventually(async () => {
        const now = await shoot();
        const still = isDeepStrictEqual(now, last);
        last = now;
        return still && !isDeepStrictEqual(now, before);
    });
    return last;
}

/** How many pixels of two pictures of one size differ by more than the slight shades that smoothing gives. */
function pixelsApart(one, other) {
    let apart = 0;
    one.forEach((row, y) => row.forEach((pixel, x) => {
        if (pixel.some((channel, index) => Math.abs(channel - other[y][x][index]) > 32)) ++apart;
    }));
    return apart;
}

test('after a game on a phone, the help shows its texts as a new page does, and no other text in their place', async (t) => {
    const address = await startStandIn(t, ['--seed', '2']);
    const phone = { viewport: PHONE, scale: SCALE };

    // A table's frames leave the graphics in a state that a new page's lobby does not, and that the help's texts
    // then meet as they go into video memory.
    const fresh = await Tab.open(t, 'chromium', address, phone);
    const expected = await fresh.step('the help in a new page', async () => {
        await fresh.load();
        await enterLobby(fresh);
        const seen = await helpAsSeen(fresh);
        assert.deepEqual(await fresh.evaluate(() => window.watched.errors), []);
        return seen;
    });
    await fresh.close();

    const tab = await Tab.open(t, 'chromium', address, phone);
    await tab.step('a quick game played to its end, and left', async () => {
        await tab.load();
        await playToFirstMove(tab);
        await playToTheEnd(tab);
        const [leaves, left] = [await framesOfType(tab.sent(), LEAVE_ROOM), await framesOfType(tab.received(), LEFT_ROOM)];
        await eventually(async () => {
            await clickOnDialog(tab, 'Popup2', 'Finish_Popup', 'Orange_Button', { high: true });
            return (await framesOfType(tab.sent(), LEAVE_ROOM)) > leaves;
        });
        // The lobby comes back once the server has taken the player from the table.
        await eventually(async () => (await framesOfType(tab.received(), LEFT_ROOM)) > left);
    });
    await tab.step('the help after the game', async () => {
        const seen = await helpAsSeen(tab);
        const apart = pixelsApart(seen, expected);
        assert.ok(apart <= (seen.length * seen[0].length) / 1000, `${apart} pixels of the help differ from a new page's`);
    });
});
