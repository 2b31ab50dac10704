import assert from 'node:assert/strict';
import { inEachEngine, Tab } from './engines.js';
import { startStandIn } from './harness.js';

// The tests' points and pictures assume the page has the size that they ask for, in every engine alike.
inEachEngine('the page has the viewport asked for', async (t, engine) => {
    const viewport = { width: 1000, height: 720 };
    const tab = await Tab.open(t, engine, await startStandIn(t), { viewport });
    await tab.step('start-up', () => tab.load());
    assert.deepEqual(await tab.evaluate(() => ({ width: innerWidth, height: innerHeight })), viewport);
});
