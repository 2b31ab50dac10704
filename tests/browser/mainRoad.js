import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { built, eventually, PING } from './harness.js';
import { actionsNamed, decodeLink } from './link.js';

/** On the board: where the checkers of a long game start, and the six points that one die can take them to. */
export const HEAD = [729, 90];
const AFTER_HEAD = [685, 639, 594, 549, 504, 418].map((x) => [x, 90]);

const read = (path) => readFileSync(built('content', path), 'utf8');
const attribute = (tag, name) => tag.match(new RegExp(` ${name}="([^"]*)"`))?.[1];
const tagNamed = (xml, name) => xml.match(new RegExp(`<\\w+ name="${name}"[^>]*>`))?.[0] ?? '';

/** The boxes of a template's nodes by name; with `dialog`, of those directly inside it. */
function boxesOf(template, dialog) {
    const regions = read(`2x/media/layout/${template}.xml`);
    const boxes = new Map();
    const path = [];
    for (const tag of read(`templates/${template}.xml`).match(/<\/?node[^>]*>/g)) {
        const name = attribute(tag, 'name');
        if (!name) {
            path.pop();
        } else if (!tag.endsWith('/>')) {
            path.push(name);
        } else if (path.join() === (dialog ?? '')) {
            const given = [attribute(tag, 'width'), attribute(tag, 'height')];
            const size = given[0] ? given : (attribute(tagNamed(regions, name), 'size')?.split(' ') ?? [0, 0]);
            const [x, y, width, height] = [attribute(tag, 'x'), attribute(tag, 'y'), ...size].map(Number);
            boxes.set(name, { x, y, right: x + width, bottom: y + height });
        }
    }
    return boxes;
}

function middleOf(...boxes) {
    const between = (low, high) => (Math.min(...boxes.map((box) => box[low])) + Math.max(...boxes.map((box) => box[high]))) / 2;
    return [between('x', 'right'), between('y', 'bottom')];
}

/** Where a place on the board lies in the design. */
export function onBoard([x, y]) {
    const board = boxesOf('Game_Screen').get('Backgammon');
    return [board.x + x, board.y + y];
}

/** Clicks the middle of a part of a screen's template. */
/** The middle of a node of a template, in the design. */
export const middleOfNode = (template, name) => middleOf(boxesOf(template).get(name));
export const clickOn = (client, template, name) => client.click(...middleOfNode(template, name));

/** Clicks the middle of a part of a screen's template that lies inside the nodes `path` (a list of names). */
export function clickInside(client, template, path, name) {
    const xml = read(`templates/${template}.xml`);
    const offset = [0, 0];
    for (let at = 0, index = 0; index < path.length; ++index) {
        at = xml.indexOf(`<node name="${path[index]}" `, at);
        const tag = tagNamed(xml.slice(at), path[index]);
        offset[0] += Number(attribute(tag, 'x'));
        offset[1] += Number(attribute(tag, 'y'));
    }
    const [x, y] = middleOf(boxesOf(template, path.join()).get(name));
    return client.click(offset[0] + x, offset[1] + y);
}

/**
 * Where a point of a dialog, in the coordinates of its template, lies in the design. A dialog stands in the middle of
 * the screen; with `high`, as the result dialog does, its corner stands a quarter of the free height and 50 units down.
 */
export function onDialog(client, template, dialog, [x, y], { high = false } = {}) {
    const boxes = boxesOf(template, dialog);
    const [centreX, centreY] = middleOf(...boxes.values());
    const stageHeight = client.inPage ? 800 : 640;
    const all = [...boxes.values()];
    const height = Math.max(...all.map((box) => box.bottom)) - Math.min(...all.map((box) => box.y));
    const middle = high ? (stageHeight - height) / 4 + 50 + height / 2 : stageHeight / 2;
    return [480 + x - centreX, middle + y - centreY];
}

/** Clicks a part of a dialog; `high` as `onDialog` takes it. */
export function clickOnDialog(client, template, dialog, name, options) {
    const point = middleOf(boxesOf(template, dialog).get(name));
    return client.click(...onDialog(client, template, dialog, point, options));
}

/**
 * The axes of the board's slots as the client has them, each from its start outwards: own home first, the near row
 * from right to left, then the far row from left to right, the two bars and the two trays, the own one first.
 */
const AXES = [
    ...readFileSync(new URL('../../src/game/piece/BoardGeometry.cpp', import.meta.url), 'utf8').matchAll(
        /\{\{([\d.]+)F?, ([\d.]+)F?\}, \{([\d.]+)F?, ([\d.]+)F?\}\}/g,
    ),
].map((axis) => axis.slice(1, 5).map(Number));
const POINTS = AXES.slice(0, 24);
const TRAY = AXES[26];

/** A place on a point's axis, `distance` units out from its start. */
function alongAxis([x, y, endX, endY], distance) {
    const length = Math.hypot(endX - x, endY - y);
    return [x + ((endX - x) * distance) / length, y + ((endY - y) * distance) / length];
}

/** The dice last thrown or handed back by a resynchronisation, largest first; all six before any. */
function lastDice(received) {
    const thrown = [...received.matchAll(/\x04die1\x01([\s\S])\x04die2\x01([\s\S])/g)].at(-1);
    // A small whole number goes in one byte, doubled, the sign in its lowest bit.
    const values = thrown ? [1, 2].map((index) => thrown[index].charCodeAt(0) >> 1).filter((value) => value > 0) : [];
    return values.length > 0 ? [...new Set(values)].sort((a, b) => b - a) : [6, 5, 4, 3, 2, 1];
}

/**
 * Plays the game of the long variant that has begun at the table on to its end, by the mouse alone: it lets the
 * dice roll by themselves, and tries every point with the dice last thrown, the farthest first, leaving the rules
 * to refuse what is not a move. Calls `midway` once, when the player has made `midwayAfter` moves. A client that holds
 * the pointer back from the game's end, so that a drag on its way then can't take the result dialog for the board,
 * has `letPointerIn`, which ends the hold once the last drag is over.
 */
export async function playToTheEnd(client, { midwayAfter = Infinity, midway = async () => {} } = {}) {
    const moves = async () => (await client.sent()).split('changeChecker').length - 1;
    const ended = () => hasEnded(client);
    await rollByThemselves(client);

    let cut = false;
    const deadline = Date.now() + 15 * 60_000;
    while (!(await ended())) {
        assert.ok(Date.now() < deadline, 'the game has not ended');
        if (!cut && (await moves()) >= midwayAfter) {
            cut = true;
            await midway();
        }
        await tryEveryPoint(client, ended);
    }
    await client.letPointerIn?.();
}

/** Whether the server has sent the game's "finish". */
const hasEnded = async (client) => actionsNamed(decodeLink(await client.received()), 'finish').length > 0;

/**
 * At the table in its page, turns the auto roll on, so that the dice roll at the start of each of the player's turns;
 * the roll button shares its place with the undo button.
 */
export async function rollByThemselves(client) {
    // The page's chat panel holds the switch.
    const screen = read('templates/Game_Screen.xml');
    const chat = screen.slice(screen.indexOf('<node name="Chat" '));
    const tick = boxesOf('Game_Screen', 'Chat,Auto_Dice').get('Non_Tick');
    const offset = (axis) =>
        Number(attribute(tagNamed(chat, 'Chat'), axis)) + Number(attribute(tagNamed(chat, 'Auto_Dice'), axis));
    await client.click(offset('x') + (tick.x + tick.right) / 2, offset('y') + (tick.y + tick.bottom) / 2);
}

/**
 * Tries every point with the dice last thrown, the farthest first, leaving the rules to refuse what is not a move;
 * once round the board, or until `ended` says that the game is over, which it is asked before each drag.
 */
export async function tryEveryPoint(client, ended = () => hasEnded(client)) {
    for (let from = POINTS.length - 1; from >= 0; --from) {
        for (const die of lastDice(await client.received())) {
            if (await ended()) return;
            const to = from - die >= 0 ? POINTS[from - die] : TRAY;
            await client.drag(onBoard(alongAxis(POINTS[from], 30)), onBoard(alongAxis(to, 40)));
        }
    }
}

/**
 * Takes a new player from the lobby's first showing to a move in a quick game, by the mouse alone. `client` has
 * `click(x, y)` and `drag(from, to)` in design units, `sent()` and `received()`, which give (or resolve to) the game
 * link's bytes so far, and `inPage`.
 */
export async function playToFirstMove(client) {
    await enterLobby(client);
    await playFirstMoveFromLobby(client);
}

/** Takes a new player past the dialogs that greet them to the lobby. `client` is as `playToFirstMove` takes it. */
export async function enterLobby(client) {
    const clickInDialog = (template, dialog, name) => clickOnDialog(client, template, dialog, name);
    // Pings begin when the splash has gone, and a second later a page has opened its invitation to the apps.
    await eventually(async () => (await client.sent()).split(PING).length > 3);
    if (client.inPage) await clickInDialog('Popup3', 'Mobile_Popup', 'Close');
    await clickInDialog('Popup2', 'Daily_Bonus', 'Daily_Button');
}

/** From the lobby to a move in a quick game of the long variant. */
export async function playFirstMoveFromLobby(client) {
    await clickOn(client, 'Room_Screen', 'Quick_Game_Button');
    await clickOnDialog(client, 'Popup', 'Backgammon_Selection', 'Long_Backgammon');
    await eventually(async () => (await client.received()).includes('opponent'));
    await moveFromTheHead(client);
}

/**
 * Waits for the player's turn, rolls and takes a checker from the head, which the first turns of a game of the long
 * variant always allow; returns when the move has been sent. Each step needs the touches to land on its spot.
 */
export async function moveFromTheHead(client) {
    const moves = async () => (await client.sent()).split('changeChecker').length;
    const before = await moves();
    await eventually(async () => {
        await clickOn(client, 'Game_Screen', 'Dice_Button');
        for (const point of AFTER_HEAD) await client.drag(onBoard(HEAD), onBoard(point));
        return (await moves()) > before;
    });
}
