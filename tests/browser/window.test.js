import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import net from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { promisify } from 'node:util';
import { built, eventually, program, startStandInWithPorts } from './harness.js';
import { playToFirstMove } from './mainRoad.js';

const GUEST_BUTTON = [594, 380];

/** A screen of the design's size. Resolves to its display name. */
async function startScreen(t) {
    const screen = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '960x640x24'], { stdio: ['ignore', 'pipe', 'ignore'] });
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

/** The desktop client on its own screen, against a stand-in of its own. Resolves to the running client. */
async function startClient(t, args) {
    const { web, gamePort } = await startStandInWithPorts(t, ['--seed', '1']);
    const tap = await startTap(t, gamePort);
    const home = await mkdtemp(path.join(tmpdir(), 'brindel-'));
    const settings = path.join(home, 'settings.json');
    const defaults = await readFile(built('../settings.json'), 'utf8');
    await writeFile(settings, defaults.replaceAll('127.0.0.1:9900', new URL(web).host).replace('9899', tap.port));

    const env = { ...process.env, DISPLAY: await startScreen(t), XDG_DATA_HOME: home, SDL_VIDEODRIVER: 'x11', SDL_AUDIODRIVER: 'dummy' };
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
        /** Closes the window as its user would, and expects a clean end. */
        async close() {
            game.kill('SIGTERM');
            assert.deepEqual(await ended, [0, null]);
            assert.doesNotMatch(complaints, /brindel:/);
        },
    };
}

test('the desktop client goes from the splash to a move at the table by real mouse events', async (t) => {
    const { tap, run, close } = await startClient(t, ['--size', '960x640']);
    const mouse = (...words) => run('xdotool', ...words);
    const click = (x, y) => mouse('mousemove', x, y, 'click', 1);
    await eventually(async () => {
        if (tap.sent === '') await click(...GUEST_BUTTON);
        return tap.sent !== '';
    });
    await playToFirstMove({
        click,
        drag: (from, to) => mouse('mousemove', ...from, 'mousedown', 1, 'mousemove', ...to, 'mouseup', 1),
        sent: () => tap.sent,
        received: () => tap.received,
    });
    await close();
});

test('without a size the window is 1440 x 960 made to fit a smaller display, with the same shape', async (t) => {
    const { run, close } = await startClient(t, []);
    const size = async () => {
        const { stdout } = await run('xdotool', 'search', '--name', '^Brindel$', 'getwindowgeometry').catch(() => ({ stdout: '' }));
        return stdout.match(/Geometry: (\d+)x(\d+)/)?.slice(1).map(Number);
    };
    // The screen is 960 x 640, and a title bar is allowed for.
    await eventually(size, [900, 600]);
    await close();
});
