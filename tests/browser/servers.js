// What the drivers of the real web servers share: the document's configuration, put in place on loopback ports.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { chmod, mkdtemp, readFile, rm } from 'node:fs/promises';
import net from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as pause } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

const DOCUMENT = fileURLToPath(new URL('../../docs/hosting-page.md', import.meta.url));
/** What the document's configurations name, which a host puts its own in place of. */
const PLACES = { live: '/srv/brindel/live', origin: 'http://brindel.example' };
const NAMES = ['brindel.example', 'content.brindel.example'];

/** A new folder that goes with the test, which a server can read: as root, it reads as nobody. */
export async function serverFolder(test, name) {
    const folder = await mkdtemp(path.join(tmpdir(), name));
    await chmod(folder, 0o755);
    test.after(() => rm(folder, { recursive: true, force: true }));
    return folder;
}

/** The configuration that the document gives for `server`, as it gives it: its one block of that language. */
export async function documentedBlock(server) {
    const blocks = [...(await readFile(DOCUMENT, 'utf8')).matchAll(new RegExp(`^\`\`\`${server}\\n(.*?)^\`\`\`$`, 'gms'))];
    if (blocks.length !== 1) throw new Error(`the document has ${blocks.length} blocks of ${server}'s configuration, not one`);
    return blocks[0][1];
}

export async function freePort() {
    const server = net.createServer();
    await once(server.listen(0, '127.0.0.1'), 'listening');
    const { port } = server.address();
    await new Promise((resolve) => server.close(resolve));
    return port;
}

/**
 * The documented configuration `text` for the build at `live`, with a free port for each of its two hosts: where
 * `listening(name)` matches the lines that have a host listen, `replace(port, name, ...groups)` takes their place.
 * Resolves to the text and the hosts' addresses `site` and `content`.
 */
export async function placed(text, live, listening, replace) {
    const ports = { [NAMES[0]]: await freePort(), [NAMES[1]]: await freePort() };
    const addresses = { site: `http://127.0.0.1:${ports[NAMES[0]]}`, content: `http://127.0.0.1:${ports[NAMES[1]]}` };
    let found = 0;
    for (const name of NAMES) {
        text = text.replace(listening(name), (_, ...groups) => (++found, replace(ports[name], name, ...groups)));
    }
    if (found !== NAMES.length) throw new Error(`the configuration has hosts for ${found} of ${NAMES.join(', ')}`);
    return { text: text.replaceAll(PLACES.live, live).replaceAll(PLACES.origin, addresses.site), ports: addresses };
}

/** Waits until each of the addresses answers, or throws with what the server `process` has logged. */
export async function untilAnswering(process, addresses, log) {
    let told = '';
    process.stderr?.on('data', (chunk) => (told += chunk));
    const answers = (address) => new Promise((resolve) => {
        const socket = net.connect(Number(new URL(address).port), '127.0.0.1', () => {
            socket.destroy();
            resolve(true);
        });
        socket.on('error', () => resolve(false));
    });
    const all = addresses.flatMap(({ site, content }) => [site, content]);
    for (const deadline = Date.now() + 10_000; ;) {
        const answered = await Promise.all(all.map(answers));
        if (answered.every(Boolean)) return;
        if (process.exitCode !== null || Date.now() > deadline) {
            throw new Error(`the server did not start: ${told}${await readFile(log, 'utf8').catch(() => '')}`);
        }
        await pause(20);
    }
}

/**
 * Runs a server in the foreground until the test ends, and resolves once every address answers: to each build's
 * addresses, and to `reload`, which sends the server `reloadSignal` to read its settings anew.
 */
export async function runServer(test, { command, args, env, log, addresses, builds, reloadSignal }) {
    const server = spawn(command, args, { stdio: ['ignore', 'ignore', 'pipe'], ...(env && { env: { ...process.env, ...env } }) });
    const ended = once(server, 'exit');
    test.after(async () => {
        if (server.exitCode === null) {
            server.kill();
            await ended;
        }
    });
    await untilAnswering(server, addresses, log);
    return {
        builds: addresses.map(({ site, content }, index) => ({ site: `${site}${(builds[index].prefix ?? '/').slice(0, -1)}`, content })),
        reload: () => server.kill(reloadSignal),
    };
}
