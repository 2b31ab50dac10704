import { test } from 'node:test';
import { GUEST_BUTTON, startClient } from './desktop.js';
import { eventually } from './harness.js';
import { playToFirstMove } from './mainRoad.js';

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
