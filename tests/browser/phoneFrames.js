import { setTimeout as pause } from 'node:timers/promises';
import { eventually, PING, Site, startStandIn } from './harness.js';
import {
    clickOn,
    clickOnDialog,
    enterLobby,
    HEAD,
    onBoard,
    playFirstMoveFromLobby,
    rollByThemselves,
    tryEveryPoint,
} from './mainRoad.js';

/** How many times slower than the machine's a phone's processor is taken to be. */
const SLOWDOWN = 4;
/** What the trace records: the renderer's tasks, its frames and the page's own marks. */
const CATEGORIES = ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline.frame'];
/** The lobby's classic zone lists so many tables waiting for an opponent. */
const TABLES = 1000;
/** Where the pointer stays while the list is scrolled, in the design. */
const OVER_THE_LIST = [335, 300];
/** The turns at the table whose roll and drag are measured. */
const TURNS = 4;
/** From a roll to its dice at rest, and a little more: the dice tumble at 30 frames a second for about a second. */
const TUMBLE_MS = 1_300;
/** Between two steps of the pointer or the wheel, about a frame's time. */
const STEP_MS = 16;

/** The market's dialog stands below the header; a point of its template, in the page's design. */
const inMarket = ([x, y]) => [14 + x, 63 + y];
const AVATAR_TAB = inMarket([126, 130]);
const MARKET_CLOSE = inMarket([889, 41]);
/** Where a finger takes the avatars' grid, on a portrait of its top row, and how far one swipe carries it. */
const ON_THE_GRID = inMarket([740, 200]);
const SWIPE = 200;
/** The moves of one swipe, a frame apart, and the time its glide takes to come to rest. */
const SWIPE_STEPS = 12;
const GLIDE_MS = 700;
/** From the click that ends the game to the result dialog settled in its place, and a little more. */
const RESULT_MS = 3_000;

/** From the last click in the lobby to its rest. */
const SETTLING_MS = 5_000;

const times = (text, word) => text.split(word).length - 1;

/** The player at the site's page by the mouse, who sees the bytes of the game link, as `playToFirstMove` takes it. */
export function playerAt(site) {
    let sent = '';
    let received = '';
    site.page.on('websocket', (socket) => {
        socket.on('framesent', ({ payload }) => (sent += payload.toString('latin1')));
        socket.on('framereceived', ({ payload }) => (received += payload.toString('latin1')));
    });
    // The canvas stays where it is; asking the page for its box each time would be work of the page's own.
    let canvas;
    const place = async ([x, y]) => {
        canvas ??= await site.canvas.boundingBox();
        return [canvas.x + (x * canvas.width) / 960, canvas.y + (y * canvas.width) / 960];
    };
    const { mouse } = site.page;
    return {
        inPage: true,
        click: async (x, y) => mouse.click(...(await place([x, y]))),
        async drag(from, to) {
            await mouse.move(...(await place(from)));
            await mouse.down();
            await mouse.move(...(await place(to)));
            await mouse.up();
        },
        moveTo: async (at) => mouse.move(...(await place(at))),
        place,
        sent: () => sent,
        received: () => received,
    };
}

/** A point on a circle round `middle`, in design units; a step apart they are a few units apart. */
const around = ([x, y], step) => [x + 40 * Math.cos(step * 0.21), y + 40 * Math.sin(step * 0.21)];

/**
 * Plays the scenes in a Chromium whose processor is slowed `SLOWDOWN` times, while the DevTools protocol traces it:
 * the lobby's list of `TABLES` tables scrolled by the wheel; the market's avatars swiped by a held pointer, as a
 * finger swipes them; at a quick game's table, for a few turns, the dice tumbling after the player's roll and a
 * checker carried round by the pointer; and the game given up, from the click that ends it until its result dialog
 * has settled. `t` is a test, or anything else whose `after` takes what to do at the end. Resolves to the busy time of
 * each drawn frame in milliseconds, by scene (`list`, `market`, `dice`, `drag`, `result`), as `framesOf` tells it.
 */
export async function phoneFrames(t) {
    const site = await Site.open(t, await startStandIn(t, ['--seed', '1', '--open-tables', String(TABLES)]));
    const player = playerAt(site);
    const { page } = site;
    const session = await page.context().newCDPSession(page);
    await site.load();

    const events = [];
    session.on('Tracing.dataCollected', ({ value }) => events.push(...value));
    const complete = new Promise((resolve) => session.once('Tracing.tracingComplete', resolve));
    await session.send('Tracing.start', { traceConfig: { includedCategories: CATEGORIES }, transferMode: 'ReportEvents' });
    // The page stamps the bounds of each scene in its timeline, on the trace's clock. The processor is slowed
    // for the scenes alone, so that the way between them goes as in the tests.
    const mark = (what) => page.evaluate((label) => console.timeStamp(label), what);
    // The mouse with its left button held goes straight through the protocol: Playwright's own mouse looks for an
    // HTML drag in the page at each move, which is work of its own on the page's thread.
    const mouse = async (type, at) => {
        const [x, y] = await player.place(at);
        const held = type === 'mouseReleased' ? 0 : 1;
        await session.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons: held, clickCount: 1 });
    };
    const scene = async (name, play) => {
        await session.send('Emulation.setCPUThrottlingRate', { rate: SLOWDOWN });
        await mark(name);
        await play();
        await mark('end');
        await session.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    };

    await enterLobby(player);
    await clickOn(player, 'Room_Screen', 'Classic');
    await eventually(() => player.received().includes('totalGameCount'));
    await pause(2_000);
    await player.moveTo(OVER_THE_LIST);
    // Down a few pages and up again, twice; the rows further down are asked for on the way.
    await scene('list', async () => {
        for (let step = 0; step < 160; ++step) {
            await page.mouse.wheel(0, step % 80 < 40 ? 120 : -120);
            await pause(STEP_MS);
        }
    });
    await clickOn(player, 'Room_Screen', 'Close_Button');
    // The lobby's doors come back as the list slides away.
    await pause(2_000);

    // The market's avatars, swiped a few pages on and back, twice, by a finger that lets go as it moves.
    await clickOn(player, 'Room_Screen', 'Market');
    await player.click(...AVATAR_TAB);
    await pause(3_000);
    const swipe = async (way) => {
        const [x, y] = ON_THE_GRID;
        await mouse('mouseMoved', [x, y]);
        await mouse('mousePressed', [x, y]);
        for (let step = 1; step <= SWIPE_STEPS; ++step) {
            await mouse('mouseMoved', [x - (way * SWIPE * step) / SWIPE_STEPS, y]);
            await pause(STEP_MS);
        }
        await mouse('mouseReleased', [x - way * SWIPE, y]);
        await pause(GLIDE_MS);
    };
    await scene('market', async () => {
        for (let round = 0; round < 2; ++round) {
            for (const way of [1, 1, 1, -1, -1, -1]) await swipe(way);
        }
    });
    await player.click(...MARKET_CLOSE);
    await pause(1_000);

    await playFirstMoveFromLobby(player);
    await rollByThemselves(player);
    for (let turn = 0; turn < TURNS; ++turn) {
        const rolls = times(player.sent(), 'dice');
        await tryEveryPoint(player);
        await eventually(() => times(player.sent(), 'dice') > rolls);
        await scene('dice', () => pause(TUMBLE_MS));

        // A checker of the head, carried round in a circle and put back where it was.
        await mouse('mouseMoved', onBoard(HEAD));
        await mouse('mousePressed', onBoard(HEAD));
        await scene('drag', async () => {
            for (let step = 0; step < 120; ++step) {
                await mouse('mouseMoved', around(onBoard([HEAD[0] - 150, HEAD[1] + 150]), step));
                await pause(STEP_MS);
            }
        });
        await mouse('mouseMoved', onBoard(HEAD));
        await mouse('mouseReleased', onBoard(HEAD));
    }

    // The player gives the game up, with a mars, which the sparring partner always takes: the game ends through the
    // server's "finish", as when the last checker is borne off, and the result dialog opens.
    await clickOn(player, 'Game_Screen', 'Quit_Button');
    await pause(1_000);
    await scene('result', async () => {
        await clickOnDialog(player, 'Popup', 'Resign_Popup', 'Double_Option');
        await eventually(() => player.received().includes('finish'));
        await pause(RESULT_MS);
    });

    await session.send('Tracing.end');
    await complete;
    return framesOf(events);
}

/**
 * From before the page's own scripts: counts in `frameRequests` the page's requests for an animation frame, and in
 * `drawingFrames` those whose frame drew on the canvas.
 */
function countFrameRequests() {
    Object.assign(window, { frameRequests: 0, drawingFrames: 0 });
    let draws = 0;
    for (const name of ['clear', 'drawElements']) {
        const call = WebGLRenderingContext.prototype[name];
        WebGLRenderingContext.prototype[name] = function (...values) {
            ++draws;
            return call.apply(this, values);
        };
    }
    const request = window.requestAnimationFrame;
    window.requestAnimationFrame = (callback) => {
        ++window.frameRequests;
        return request.call(window, (time) => {
            const before = draws;
            callback(time);
            if (draws > before) ++window.drawingFrames;
        });
    };
}

/**
 * Takes a new player to the lobby and lets it settle, then counts for `ms` the page's requests for an animation
 * frame, those of them that drew, and the pings sent meanwhile. Resolves to `{ requests, drawing, pings }`.
 */
export async function idleFrameRequests(t, ms) {
    const site = await Site.open(t, await startStandIn(t, ['--seed', '1']));
    const player = playerAt(site);
    await site.page.addInitScript(countFrameRequests);
    await site.load();
    await enterLobby(player);
    // The daily bonus's dialog slides away, and the lobby's doors come in.
    await pause(SETTLING_MS);
    const count = async () => [...(await site.page.evaluate('[frameRequests, drawingFrames]')), times(player.sent(), PING)];
    const before = await count();
    await pause(ms);
    const [requests, drawing, pings] = (await count()).map((value, index) => value - before[index]);
    return { requests, drawing, pings };
}

/**
 * The drawn frames of the page's main thread (CrRendererMain), by the scene within whose bounds the frame's
 * rendering begins, from the trace's `events`; each has `ms`, the thread's time in its tasks, and `wallMs`:
 * - a task is an outermost complete event of the category `toplevel` on that thread (`ThreadControllerImpl::RunTask`,
 *   and the scheduler's `BlinkScheduler_PerformMicrotaskCheckpoint` after it); its time is the thread's own time in
 *   it (`tdur`), which the slowing stretches as it spins on the thread, and which the other programs of a busy
 *   machine leave alone; its wall-clock duration (`dur`) is kept too;
 * - each `BeginMainThreadFrame` starts a frame's rendering in a task, and the frame ends with that task; the frame
 *   takes every task that ends after the previous frame's and no later than its own: the input, timers and messages
 *   that it shows, then its rendering;
 * - a frame is drawn when the compositor activates its commit (`ActivateLayerTree` with its `frameId`); a frame in
 *   which the page changed nothing commits nothing.
 * The bounds of a scene are the page's `TimeStamp` marks: its name, then "end".
 */
export function framesOf(events) {
    const marks = events.filter(({ name }) => name === 'TimeStamp').sort((a, b) => a.ts - b.ts);
    if (marks.length === 0) throw new Error('the trace holds no marks of the scenes');
    const { pid, tid } = marks[0];
    const onMain = events.filter((event) => event.pid === pid && event.tid === tid);
    const tasks = [];
    for (const event of onMain.filter(({ ph, cat }) => ph === 'X' && cat.split(',').includes('toplevel')).sort((a, b) => a.ts - b.ts)) {
        const last = tasks.at(-1);
        if (!last || event.ts >= last.ts + last.dur) tasks.push(event);
    }
    if (!tasks.some(({ tdur }) => tdur !== undefined)) throw new Error('the trace holds no thread times');
    const drawn = new Set(events.filter(({ name }) => name === 'ActivateLayerTree').map(({ args }) => args.frameId));

    const scenes = {};
    const bounds = [];
    for (const [index, { args }] of marks.entries()) {
        const { message } = args.data;
        if (message === 'end') continue;
        scenes[message] ??= [];
        bounds.push({ scene: message, from: marks[index].ts, to: marks[index + 1]?.ts ?? Infinity });
    }
    const starts = onMain.filter(({ name }) => name === 'BeginMainThreadFrame').sort((a, b) => a.ts - b.ts);
    let next = 0;
    let previousEnd = -Infinity;
    for (const start of starts) {
        // The frame's own task ends after the previous frame's, so it is not among those taken so far.
        let index = next;
        while (index < tasks.length && tasks[index].ts + tasks[index].dur < start.ts) ++index;
        const own = tasks[index];
        if (!own || own.ts > start.ts) continue;
        const end = own.ts + own.dur;
        const frame = { ms: 0, wallMs: 0 };
        for (; next < tasks.length && tasks[next].ts + tasks[next].dur <= end; ++next) {
            const { ts, dur, tdur } = tasks[next];
            if (ts + dur <= previousEnd) continue;
            // Chromium leaves out the thread time of some tasks of a microsecond or so: their wall time bounds it.
            frame.ms += (tdur ?? dur) / 1000;
            frame.wallMs += dur / 1000;
        }
        previousEnd = end;
        const within = bounds.find(({ from, to }) => from <= start.ts && start.ts <= to);
        if (within && drawn.has(start.args.data.frameId)) scenes[within.scene].push(frame);
    }
    return scenes;
}

/** The value at or below which `share` of `values` lie. */
export function percentile(values, share) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.max(0, Math.ceil(share * sorted.length) - 1)];
}
