import { readFileSync } from 'node:fs';
import { built, eventually } from './harness.js';

const PING = '\0\0\0\x02\x01\x02';
/** On the board: where the checkers of a long game start, and the six points that one die can take them to. */
const HEAD = [729, 90];
const AFTER_HEAD = [685, 639, 594, 549, 504, 418].map((x) => [x, 90]);

const read = (path) => readFileSync(built('content', path), 'utf8');
const attribute = (tag, name) => tag.match(new RegExp(` ${name}="([^"]*)"`))?.[1];
const tagNamed = (xml, name) => xml.match(new RegExp(`<\\w+ name="${name}"[^>]*>`))[0];

/** The box of a template's node; with `dialog`, of the first one of that name inside it. */
function boxOf(template, name, dialog = '') {
    const nodes = read(`templates/${template}.xml`);
    const node = tagNamed(nodes.slice(dialog ? nodes.indexOf(`name="${dialog}"`) : 0), name);
    const size = attribute(node, 'width')
        ? [attribute(node, 'width'), attribute(node, 'height')]
        : attribute(tagNamed(read(`2x/media/layout/${template}.xml`), name), 'size').split(' ');
    const [x, y, width, height] = [attribute(node, 'x'), attribute(node, 'y'), ...size].map(Number);
    return { x, y, width, height, middle: [x + width / 2, y + height / 2] };
}

/**
 * Takes a new player from the lobby's first showing to a move in a quick game, by the mouse alone. `client` has
 * `click(x, y)` and `drag(from, to)` in design units, `sent()` and `received()`, which give the game link's bytes
 * so far, and `inPage`.
 */
export async function playToFirstMove(client) {
    const click = (template, name) => client.click(...boxOf(template, name).middle);
    const clickInDialog = (template, dialog, name) => {
        const { width, height } = boxOf(template, dialog);
        const [x, y] = boxOf(template, name, dialog).middle;
        return client.click(x + (960 - width) / 2, y + ((client.inPage ? 800 : 640) - height) / 2);
    };

    // Pings begin when the splash has gone, and a second later a page has opened its invitation to the apps.
    await eventually(() => client.sent().split(PING).length > 3);
    if (client.inPage) await clickInDialog('Popup3', 'Mobile_Popup', 'Close');
    await clickInDialog('Popup2', 'Daily_Bonus', 'Daily_Button');
    await click('Room_Screen', 'Quick_Game_Button');
    await clickInDialog('Popup', 'Backgammon_Selection', 'Long_Backgammon');
    await eventually(() => client.received().includes('opponent'));

    const board = boxOf('Game_Screen', 'Backgammon');
    const onBoard = ([x, y]) => [board.x + x, board.y + y];
    await eventually(async () => {
        await click('Game_Screen', 'Dice_Button');
        for (const point of AFTER_HEAD) await client.drag(onBoard(HEAD), onBoard(point));
        return client.sent().includes('changeChecker');
    });
}
