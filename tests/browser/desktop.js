import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import net from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as pause } from 'node:timers/promises';
import { promisify } from 'node:util';
import { built, PING, program, startStandInWithPorts } from './harness.js';

/** Where the splash offers to play as a guest, in a window of the design's size. */
export const GUEST_BUTTON = [594, 380];

/** A screen, of the design's size unless told, whose picture is kept in `folder` when one is given. Resolves to its display name. */
async function startScreen(t, folder, size = '960x640') {
    const options = folder ? ['-fbdir', folder] : [];
    const screen = spawn('Xvfb', ['-displayfd', '1', ...options, '-screen', '0', `${size}x24`], { stdio: ['ignore', 'pipe', 'ignore'] });
    t.after(() => screen.kill());
    return `:${String(await once(screen.stdout, 'data')).trim()}`;
}

/** Passes TCP on to `port`, and keeps the bytes of both directions. */
async function startTap(t, port) {
    const tap = { sent: '', received: '' };
    const server = net.createServer((client) => {
        const standIn = net.connect(port, '127.0.0.1');
        for (const [from, to, kept] of [[client, standIn, 'sent'], [standIn, client, 'received']]) {
            from.on('data', (bytes) => (tap[kept] += bytes.toString('latin1')));
            from.on('error', () => to.destroy()).pipe(to);
        }
    });
    t.after(() => server.close());
    await once(server.listen(0, '127.0.0.1'), 'listening');
    tap.port = server.address().port;
    return tap;
}

/**
 * The desktop client on its own screen, against a stand-in of its own. `t` is a test, or anything else whose
 * `after` takes what to do at the end. With `screenFolder`, the screen's picture is kept there as it is drawn.
 * Resolves to the running client.
 */
export async function startClient(t, args, { screenFolder, screenSize } = {}) {
    const { web, gamePort } = await startStandInWithPorts(t, ['--seed', '1']);
    const tap = await startTap(t, gamePort);
    const home = await mkdtemp(path.join(tmpdir(), 'brindel-'));
    const settings = path.join(home, 'settings.json');
    const defaults = await readFile(built('../settings.json'), 'utf8');
    await writeFile(settings, defaults.replaceAll('127.0.0.1:9900', new URL(web).host).replace('9899', tap.port));

    const env = {
        ...process.env,
        DISPLAY: await startScreen(t, screenFolder, screenSize),
        XDG_DATA_HOME: home,
        SDL_VIDEODRIVER: 'x11',
        SDL_AUDIODRIVER: 'dummy',
    };
    const game = spawn(program('brindel'), [...args, '--settings', settings], { env, stdio: ['ignore', 'inherit', 'pipe'] });
    let complaints = '';
    game.stderr.on('data', (text) => (complaints += text));
    const ended = once(game, 'exit');
    t.after(async () => {
        game.kill('SIGKILL');
        await ended;
        await rm(home, { recursive: true });
    });

    const run = (command, ...words) => promisify(execFile)(command, words.map((word) => String(word.toFixed?.() ?? word)), { env });
    return {
        tap,
        run,
        pid: game.pid,
        /** Closes the window as its user would, and expects a clean end. */
        async close() {
            game.kill('SIGTERM');
            assert.deepEqual(await ended, [0, null]);
            assert.doesNotMatch(complaints, /brindel:/);
        },
    };
}

/** The file in which a screen started with `screenFolder` keeps its picture, as X dumps a window. */
const screenFile = (folder) => path.join(folder, 'Xvfb_screen0');

/** A screen's picture as X dumps a window: a header, a colour map, then rows of 32-bit pixels, blue first. */
function pixelsOf(dump) {
    const field = (index) => dump.readUInt32BE(index * 4);
    const [headerSize, width, height, rowBytes, colours] = [0, 4, 5, 12, 19].map(field);
    return { width, height, rowBytes, start: headerSize + colours * 12, dump };
}

/** The share of a sample of the points of two pictures of a screen in which they clearly differ. No `other` is black. */
function difference(one, other) {
    const STEP = 8;
    let [points, differing] = [0, 0];
    for (let y = 0; y < one.height; y += STEP) {
        for (let x = 0; x < one.width; x += STEP) {
            const at = one.start + y * one.rowBytes + x * 4;
            let most = 0;
            for (let channel = 0; channel < 3; ++channel) {
                most = Math.max(most, Math.abs(one.dump[at + channel] - (other?.dump[at + channel] ?? 0)));
            }
            ++points;
            if (most > 48) ++differing;
        }
    }
    return differing / points;
}

/**
 * The seconds from a real click on the guest button to the lobby, in the desktop client's window. The splash
 * keeps the sky and the board in place while it loads, and the lobby covers them, so the lobby shows when most
 * of the screen differs from the splash as it was at the click. `t` takes what to do at the end, as for
 * `startClient`.
 */
export async function timeGuestToLobby(t) {
    const PATIENCE_MS = 60_000;
    const folder = await mkdtemp(path.join(tmpdir(), 'brindel-screen-'));
    t.after(() => rm(folder, { recursive: true, force: true }));
    const { tap, run, close } = await startClient(t, ['--size', '960x640'], { screenFolder: folder });
    const look = async () => pixelsOf(await readFile(screenFile(folder)));
    const deadline = Date.now() + PATIENCE_MS;
    const waitFor = async (what, ready, every = 50) => {
        while (!(await ready())) {
            if (Date.now() > deadline) throw new Error(`${what} did not come`);
            await pause(every);
        }
    };

    // The splash is ready when it has been drawn and has stayed as it is for a moment.
    let splash = await look();
    let still = 0;
    await waitFor('the splash', async () => {
        const now = await look();
        still = difference(now, splash) === 0 && difference(now, null) > 0.5 ? still + 1 : 0;
        splash = now;
        return still >= 10;
    });

    // A click that comes before the button takes clicks is lost: then nothing goes to the server.
    let clicked;
    const lobbyShows = async () => difference(await look(), splash) > 0.5;
    await waitFor('a guest login', async () => {
        clicked = performance.now();
        await run('xdotool', 'mousemove', ...GUEST_BUTTON, 'click', 1);
        while (performance.now() - clicked < 2000) {
            if (tap.sent !== '' || (await lobbyShows())) return true;
            await pause(2);
        }
        return false;
    });
    await waitFor('the lobby', lobbyShows, 2);
    const seconds = (performance.now() - clicked) / 1000;

    // The client saw the lobby too: it pings only from there.
    await waitFor('the first ping', () => tap.sent.includes(PING));
    await close();
    return seconds;
}

/**
 * The desktop client's resident memory in MB (10^6 bytes), in a window of 1440 x 960 at the lobby, 5 s after its first
 * ping there. `t` takes what to do at the end, as for `startClient`.
 */
export async function residentAtLobby(t) {
    const { tap, run, pid, close } = await startClient(t, ['--size', '1440x960'], { screenSize: '1440x960' });
    const deadline = Date.now() + 60_000;
    // The splash scales with the window, from its middle.
    const guest = GUEST_BUTTON.map((at) => at * 1.5);
    while (!tap.sent.includes(PING)) {
        if (Date.now() > deadline) throw new Error('the lobby did not come');
        if (tap.sent === '') await run('xdotool', 'mousemove', ...guest, 'click', 1);
        await pause(500);
    }
    await pause(5_000);
    const status = await readFile(`/proc/${pid}/status`, 'utf8');
    const kilobytes = Number(status.match(/^VmRSS:\s+(\d+) kB/m)[1]);
    await close();
    return (kilobytes * 1024) / 1e6;
}
