import { fileURLToPath } from 'node:url';
import { setTimeout as pause } from 'node:timers/promises';
import { eventually, PING, Site, startStandIn, VIEWPORT } from './harness.js';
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

/** The bare page that each scene is measured against, at a loopback address of a site of its own, and so in a process of its own. */
const FLOOR = 'http://127.0.0.2/floor.html';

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
 * has settled. Beside each scene but the last, the bare page of floor.html, in a tab of the same browser, is given
 * the same input under the same slowing and trace: its frames are what Chromium costs a page that does next to
 * nothing, on this machine at this moment. `t` is a test, or anything else whose `after` takes what to do at the end.
 * Resolves to the busy time of each drawn frame in milliseconds, by scene (`list`, `market`, `dice`, `drag`,
 * `result`) and, under `floor`, by the scene that the bare page played beside (`list`, `market`, `dice`, `drag`), as
 * `framesOf` tells it.
 */
export async function phoneFrames(t) {
    const site = await Site.open(t, await startStandIn(t, ['--seed', '1', '--open-tables', String(TABLES)]));
    const player = playerAt(site);
    const { page } = site;
    const session = await page.context().newCDPSession(page);
    await site.load();
    const floor = await Floor.open(page.context().browser());

    // The browser's own session traces every process, the game's and the bare page's.
    const tracing = await page.context().browser().newBrowserCDPSession();
    const events = [];
    tracing.on('Tracing.dataCollected', ({ value }) => events.push(...value));
    const complete = new Promise((resolve) => tracing.once('Tracing.tracingComplete', resolve));
    await tracing.send('Tracing.start', { traceConfig: { includedCategories: CATEGORIES }, transferMode: 'ReportEvents' });
    const mouse = pointerOf(session, player.place);
    const scene = (name, play) => played(session, page, name, play);
    /** The bare page's scene beside the game's of that name: `input` takes the bare page's held mouse and its page. */
    const onFloor = (name, input) => played(floor.session, floor.page, `floor ${name}`, () => input(floor.mouse, floor.page));

    await enterLobby(player);
    await clickOn(player, 'Room_Screen', 'Classic');
    await eventually(() => player.received().includes('totalGameCount'));
    await pause(2_000);
    // Down a few pages and up again, twice; the rows further down are asked for on the way. The bare page takes a
    // round before each of the list's.
    const scroll = async (onPage) => {
        for (let step = 0; step < 80; ++step) {
            await onPage.mouse.wheel(0, step < 40 ? 120 : -120);
            await pause(STEP_MS);
        }
    };
    await floor.page.mouse.move(...(await floor.place(OVER_THE_LIST)));
    await player.moveTo(OVER_THE_LIST);
    for (let round = 0; round < 2; ++round) {
        await onFloor('list', (_, onPage) => scroll(onPage));
        await scene('list', () => scroll(page));
    }
    await clickOn(player, 'Room_Screen', 'Close_Button');
    // The lobby's doors come back as the list slides away.
    await pause(2_000);

    // The market's avatars, swiped a few pages on and back, twice, by a finger that lets go as it moves.
    await clickOn(player, 'Room_Screen', 'Market');
    await player.click(...AVATAR_TAB);
    await pause(3_000);
    const swipes = async (pointer) => {
        const [x, y] = ON_THE_GRID;
        for (const way of [1, 1, 1, -1, -1, -1]) {
            await pointer('mouseMoved', [x, y]);
            await pointer('mousePressed', [x, y]);
            for (let step = 1; step <= SWIPE_STEPS; ++step) {
                await pointer('mouseMoved', [x - (way * SWIPE * step) / SWIPE_STEPS, y]);
                await pause(STEP_MS);
            }
            await pointer('mouseReleased', [x - way * SWIPE, y]);
            await pause(GLIDE_MS);
        }
    };
    for (let round = 0; round < 2; ++round) {
        await onFloor('market', swipes);
        await scene('market', () => swipes(mouse));
    }
    await player.click(...MARKET_CLOSE);
    await pause(1_000);

    await playFirstMoveFromLobby(player);
    await rollByThemselves(player);
    for (let turn = 0; turn < TURNS; ++turn) {
        const rolls = times(player.sent(), 'dice');
        await tryEveryPoint(player);
        await eventually(() => times(player.sent(), 'dice') > rolls);
        await scene('dice', () => pause(TUMBLE_MS));
        await onFloor('dice', (_, onPage) => onPage.evaluate((ms) => animate(ms), TUMBLE_MS));

        // A checker of the head, carried round in a circle and put back where it was.
        const carry = async (pointer) => {
            for (let step = 0; step < 120; ++step) {
                await pointer('mouseMoved', around(onBoard([HEAD[0] - 150, HEAD[1] + 150]), step));
                await pause(STEP_MS);
            }
        };
        await floor.mouse('mousePressed', onBoard(HEAD));
        await onFloor('drag', carry);
        await floor.mouse('mouseReleased', onBoard(HEAD));
        await mouse('mouseMoved', onBoard(HEAD));
        await mouse('mousePressed', onBoard(HEAD));
        await scene('drag', () => carry(mouse));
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

    await tracing.send('Tracing.end');
    await complete;
    const frames = framesOf(events);
    const floors = {};
    for (const name of Object.keys(frames).filter((name) => name.startsWith('floor '))) {
        floors[name.slice('floor '.length)] = frames[name];
        delete frames[name];
    }
    return { ...frames, floor: floors };
}

/**
 * Plays a scene on `page`, whose DevTools session is `session`, slowed `SLOWDOWN` times, between the page's stamps of
 * its name and of its end in the trace's timeline. The processor is slowed for the scenes alone, so that the way
 * between them goes as in the tests.
 */
async function played(session, page, name, play) {
    await session.send('Emulation.setCPUThrottlingRate', { rate: SLOWDOWN });
    await page.evaluate((label) => console.timeStamp(label), name);
    await play();
    await page.evaluate(() => console.timeStamp('end'));
    await session.send('Emulation.setCPUThrottlingRate', { rate: 1 });
}

/**
 * The mouse of a page with its left button held, straight through the DevTools protocol: Playwright's own mouse
 * looks for an HTML drag in the page at each move, which is work of its own on the page's thread. Takes the event's
 * type and a point of the design, which `place` puts in the page.
 */
function pointerOf(session, place) {
    return async (type, at) => {
        const [x, y] = await place(at);
        const held = type === 'mouseReleased' ? 0 : 1;
        await session.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons: held, clickCount: 1 });
    };
}

/** The bare page, in a tab of the game's browser beside the game's, of the same size, with its session and its mouse. */
class Floor {
    static async open(browser) {
        const page = await browser.newPage({ viewport: VIEWPORT });
        await page.route(FLOOR, (route) => route.fulfill({ path: fileURLToPath(new URL('floor.html', import.meta.url)) }));
        await page.goto(FLOOR);
        const session = await page.context().newCDPSession(page);
        const canvas = await page.locator('canvas').boundingBox();
        const place = async ([x, y]) => [canvas.x + (x * canvas.width) / 960, canvas.y + (y * canvas.width) / 960];
        return Object.assign(new Floor(), { page, session, place, mouse: pointerOf(session, place) });
    }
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
 * The drawn frames of each page's main thread (CrRendererMain), by the scene within whose bounds the frame's
 * rendering begins, from the trace's `events`; each has `ms`, the thread's time in its tasks, and `wallMs`. A page's
 * main thread is the one that stamps its scenes' bounds, its `TimeStamp` marks: a scene's name, then "end". On it:
 * - a task is an outermost complete event of the category `toplevel` (`ThreadControllerImpl::RunTask`, and the
 *   scheduler's `BlinkScheduler_PerformMicrotaskCheckpoint` after it); its time is the thread's own time in it
 *   (`tdur`), which the slowing stretches as it spins on the thread, and which the other programs of a busy machine
 *   leave alone; its wall-clock duration (`dur`) is kept too;
 * - each `BeginMainThreadFrame` starts a frame's rendering in a task, and the frame ends with that task; the frame
 *   takes every task that ends after the previous frame's and no later than its own: the input, timers and messages
 *   that it shows, then its rendering;
 * - a frame is drawn when the compositor of the page's process activates its commit (`ActivateLayerTree` with its
 *   `frameId`); a frame in which the page changed nothing commits nothing.
 */
export function framesOf(events) {
    const marks = events.filter(({ name }) => name === 'TimeStamp').sort((a, b) => a.ts - b.ts);
    if (marks.length === 0) throw new Error('the trace holds no marks of the scenes');
    const scenes = {};
    for (const thread of new Set(marks.map(({ pid, tid }) => `${pid} ${tid}`))) {
        const own = ({ pid, tid }) => `${pid} ${tid}` === thread;
        Object.assign(scenes, framesOfThread(events, marks.filter(own), own));
    }
    return scenes;
}

/** As `framesOf` tells them, the frames of the thread whose `marks` are given, whose events `isOnThread` tells. */
function framesOfThread(events, marks, isOnThread) {
    const [{ pid }] = marks;
    const onMain = events.filter(isOnThread);
    const tasks = [];
    for (const event of onMain.filter(({ ph, cat }) => ph === 'X' && cat.split(',').includes('toplevel')).sort((a, b) => a.ts - b.ts)) {
        const last = tasks.at(-1);
        if (!last || event.ts >= last.ts + last.dur) tasks.push(event);
    }
    if (!tasks.some(({ tdur }) => tdur !== undefined)) throw new Error('the trace holds no thread times');
    const drawn = new Set(events.filter((event) => event.name === 'ActivateLayerTree' && event.pid === pid).map(({ args }) => args.frameId));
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
