import assert from 'node:assert/strict';
import { test } from 'node:test';
import { framesOf } from './phoneFrames.js';

/** A trace's events on a page's main thread `tid` of process `pid`, in microseconds. */
const onThread = (pid, tid) => ({
    mark: (ts, message) => ({ name: 'TimeStamp', pid, tid, ts, args: { data: { message } } }),
    task: (ts, dur, tdur) => ({ name: 'ThreadControllerImpl::RunTask', ph: 'X', cat: 'toplevel', pid, tid, ts, dur, tdur }),
    frameStart: (ts, frameId) => ({ name: 'BeginMainThreadFrame', pid, tid, ts, args: { data: { frameId } } }),
    // On the process's compositor thread.
    activated: (ts, frameId) => ({ name: 'ActivateLayerTree', pid, tid: tid + 1, ts, args: { frameId } }),
});

test('each page\'s frames are its own main thread\'s tasks, drawn by its own compositor, though both count frames alike', () => {
    const game = onThread(1, 10);
    const bare = onThread(2, 20);
    const events = [
        // The game's scene: an input task, then a frame that draws (1 + 2 ms); then a frame that draws nothing in
        // the game's process, whose number the bare page's compositor happens to draw.
        game.mark(0, 'drag'),
        game.task(100, 1_000, 1_000),
        game.task(2_000, 3_000, 2_000),
        game.frameStart(2_500, 5),
        game.activated(5_500, 5),
        game.task(6_000, 4_000, 4_000),
        game.frameStart(6_500, 6),
        game.mark(11_000, 'end'),
        // The bare page's scene beside it, on its own thread, with numbers of its own.
        bare.mark(12_000, 'floor drag'),
        bare.task(12_100, 500, 500),
        bare.frameStart(12_200, 6),
        bare.activated(13_000, 6),
        bare.task(14_000, 700, undefined), // a task without thread time counts its wall time
        bare.frameStart(14_100, 7),
        bare.activated(15_000, 7),
        bare.mark(16_000, 'end'),
        // Work on the game's thread while the bare page plays is no frame of either scene.
        game.task(12_300, 9_000, 9_000),
        game.frameStart(12_400, 8),
        game.activated(21_500, 8),
    ];
    assert.deepEqual(framesOf(events), {
        drag: [{ ms: 3, wallMs: 4 }],
        'floor drag': [
            { ms: 0.5, wallMs: 0.5 },
            { ms: 0.7, wallMs: 0.7 },
        ],
    });
});
