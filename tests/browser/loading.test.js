import assert from 'node:assert/strict';
import { test } from 'node:test';
import { described, visitTwice } from './visits.js';

const FIRST_VISIT_BYTES = 2_500_000;
const RETURN_VISIT_BYTES = 150_000;

test('over a phone link a first visit downloads at most 2.5 MB up to the lobby, and a return visit 150 KB', async (t) => {
    const { first, again } = await visitTwice(t);
    t.diagnostic(`first visit: ${described(first)}, at most ${FIRST_VISIT_BYTES.toLocaleString('en')} bytes`);
    t.diagnostic(`return visit: ${described(again)}, at most ${RETURN_VISIT_BYTES.toLocaleString('en')} bytes`);
    assert.deepEqual([first.errors, again.errors], [[], []]);
    assert.ok(first.bytes <= FIRST_VISIT_BYTES, `first visit: ${first.bytes} bytes`);
    assert.ok(again.bytes <= RETURN_VISIT_BYTES, `return visit: ${again.bytes} bytes`);
});
