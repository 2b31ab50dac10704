import { start } from './browser/start.js';
import { EDITIONS } from './editions.js';
import './host.js';

const { edition, ...query } = Object.fromEntries(new URLSearchParams(location.search));
const curtain = document.getElementById('curtain');

for (const [name, { title }] of Object.entries(EDITIONS)) {
    const link = Object.assign(document.createElement('a'), { href: `?edition=${name}`, textContent: title });
    if (name === edition) link.ariaCurrent = 'page';
    document.getElementById('editions').append(link);
}

/** Naming an edition makes this a local run, in which a script plays the site round the page. */
async function localParameters() {
    if (!Object.hasOwn(EDITIONS, edition)) return {};
    const { title, parameters } = EDITIONS[edition];
    const { playNetwork } = await import('./local/network.js');
    return { ...parameters, ...(await playNetwork(edition, title)) };
}

try {
    const parameters = { ...(await localParameters()), ...query };
    await start({ canvas: document.getElementById('game'), parameters });
    curtain.classList.add('raised');
} catch (error) {
    curtain.classList.add('failed');
    document.getElementById('failure').textContent = `The game can't start. ${error.message}`;
}
