import { readFileSync } from 'node:fs';
import { built, eventually, PING } from './harness.js';

/** On the board: where the checkers of a long game start, and the six points that one die can take them to. */
const HEAD = [729, 90];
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

/**
 * Takes a new player from the lobby's first showing to a move in a quick game, by the mouse alone. `client` has
 * `click(x, y)` and `drag(from, to)` in design units, `sent()` and `received()`, which give the game link's bytes
 * so far, and `inPage`.
 */
export async function playToFirstMove(client) {
    const click = (template, name) => client.click(...middleOf(boxesOf(template).get(name)));
    const clickInDialog = (template, dialog, name) => {
        const boxes = boxesOf(template, dialog);
        const [[x, y], [centreX, centreY]] = [middleOf(boxes.get(name)), middleOf(...boxes.values())];
        return client.click(480 + x - centreX, (client.inPage ? 400 : 320) + y - centreY);
    };

    // Pings begin when the splash has gone, and a second later a page has opened its invitation to the apps.
    await eventually(() => client.sent().split(PING).length > 3);
    if (client.inPage) await clickInDialog('Popup3', 'Mobile_Popup', 'Close');
    await clickInDialog('Popup2', 'Daily_Bonus', 'Daily_Button');
    await click('Room_Screen', 'Quick_Game_Button');
    await clickInDialog('Popup', 'Backgammon_Selection', 'Long_Backgammon');
    await eventually(() => client.received().includes('opponent'));

    const board = boxesOf('Game_Screen').get('Backgammon');
    const onBoard = ([x, y]) => [board.x + x, board.y + y];
    await eventually(async () => {
        await click('Game_Screen', 'Dice_Button');
        for (const point of AFTER_HEAD) await client.drag(onBoard(HEAD), onBoard(point));
        return client.sent().includes('changeChecker');
    });
}
