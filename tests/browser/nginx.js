// Debian's nginx, run as any user on loopback ports with the configuration that docs/hosting-page.md gives a host.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { chmod, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import net from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { setTimeout as pause } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

const NGINX = '/usr/sbin/nginx';
const DOCUMENT = fileURLToPath(new URL('../../docs/hosting-page.md', import.meta.url));
/** What the document's configuration names, which a host puts its own in place of. */
const PLACES = {
    site: '/srv/brindel/site',
    host: '/srv/brindel/host',
    content: '/srv/brindel/content',
    origin: 'http://brindel.example',
};

/** The configuration that the document gives, as it gives it: its one block of nginx's. */
export async function documentedConfiguration() {
    const blocks = [...(await readFile(DOCUMENT, 'utf8')).matchAll(/^```nginx\n(.*?)^```$/gms)];
    if (blocks.length !== 1) throw new Error(`the document has ${blocks.length} blocks of nginx's configuration, not one`);
    return blocks[0][1];
}

async function freePort() {
    const server = net.createServer();
    await once(server.listen(0, '127.0.0.1'), 'listening');
    const { port } = server.address();
    await new Promise((resolve) => server.close(resolve));
    return port;
}

/**
 * Serves the folders `site` (with `host`, the folder of its versions) and `content` from nginx until the test
 * ends, the content on an origin of its own, each on a free loopback port, with the documented configuration.
 * `edit` changes the configuration first. Resolves to the addresses `site` and `content`.
 */
export async function startNginx(test, { site, host, content, edit = (text) => text }) {
    const folder = await mkdtemp(path.join(tmpdir(), 'brindel-nginx-'));
    // As root, nginx reads the files as nobody.
    await chmod(folder, 0o755);
    test.after(() => rm(folder, { recursive: true, force: true }));
    const [sitePort, contentPort] = [await freePort(), await freePort()];
    const addresses = { site: `http://127.0.0.1:${sitePort}`, content: `http://127.0.0.1:${contentPort}` };

    const ports = { 'brindel.example': sitePort, 'content.brindel.example': contentPort };
    const listening = [];
    const ours = edit(await documentedConfiguration())
        .replace(/listen 80;(\s+)server_name ([\w.]+);/g, (_, space, name) => {
            listening.push(name);
            return `listen 127.0.0.1:${ports[name]};${space}server_name ${name};`;
        })
        .replaceAll(PLACES.site, site)
        .replaceAll(PLACES.host, host)
        .replaceAll(PLACES.content, content)
        .replaceAll(PLACES.origin, addresses.site);
    if (listening.sort().join() !== Object.keys(ports).sort().join()) {
        throw new Error(`the configuration has servers for ${listening.join(', ')}, not for ${Object.keys(ports).join(', ')}`);
    }
    await writeFile(path.join(folder, 'brindel.conf'), ours);
    // The rest is what Debian's /etc/nginx/nginx.conf says, with the files that it writes kept in the folder.
    await writeFile(path.join(folder, 'nginx.conf'), `\
daemon off;
worker_processes 1;
pid ${folder}/nginx.pid;
error_log ${folder}/error.log;
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
events {
    worker_connections 256;
}
http {
    sendfile on;
    tcp_nopush on;
    types_hash_max_size 2048;
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log ${folder}/access.log;
    gzip on;
    client_body_temp_path ${folder}/body;
    proxy_temp_path ${folder}/proxy;
    fastcgi_temp_path ${folder}/fastcgi;
    uwsgi_temp_path ${folder}/uwsgi;
    scgi_temp_path ${folder}/scgi;
    include ${folder}/brindel.conf;
}
`);

    const nginx = spawn(NGINX, ['-p', folder, '-c', path.join(folder, 'nginx.conf'), '-e', path.join(folder, 'error.log')], {
        stdio: ['ignore', 'ignore', 'pipe'],
    });
    let told = '';
    nginx.stderr.on('data', (chunk) => (told += chunk));
    const ended = once(nginx, 'exit');
    test.after(async () => {
        if (nginx.exitCode === null) {
            nginx.kill();
            await ended;
        }
    });
    const answers = (port) => new Promise((resolve) => {
        const socket = net.connect(port, '127.0.0.1', () => {
            socket.destroy();
            resolve(true);
        });
        socket.on('error', () => resolve(false));
    });
    for (const deadline = Date.now() + 10_000; !((await answers(sitePort)) && (await answers(contentPort)));) {
        if (nginx.exitCode !== null || Date.now() > deadline) {
            const log = await readFile(path.join(folder, 'error.log'), 'utf8').catch(() => '');
            throw new Error(`nginx did not start: ${told}${log}`);
        }
        await pause(20);
    }
    return addresses;
}
