// Debian's nginx, run as any user on loopback ports with the configuration that docs/hosting-page.md gives a host.
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { documentedBlock, placed, runServer, serverFolder } from './servers.js';

const NGINX = '/usr/sbin/nginx';

/**
 * Serves each of `builds` (each a folder that `./play --publish` made, or a link to one, as `live`, with the path
 * `prefix` that it was published for) from one nginx until the test ends: for each, the site and the content on
 * loopback ports of their own, with the documented configuration, which `edit` may change first. Resolves to each
 * build's addresses `site` (with its path) and `content`, and `reload()`, which has nginx read its settings anew.
 */
export async function startNginx(test, { builds, edit = (text) => text }) {
    const folder = await serverFolder(test, 'brindel-nginx-');
    const documented = edit(await documentedBlock('nginx'));
    const addresses = [];
    let ours = '';
    let bucket = 64;
    for (const { live } of builds) {
        const { text, ports } = await placed(documented, live, (name) => new RegExp(`listen 80;(\\s+)server_name ${name.replaceAll('.', '\\.')};`),
            (port, name, space) => `listen 127.0.0.1:${port};${space}server_name ${name};`);
        ours += text;
        addresses.push(ports);
        // What the build's map needs of the server's own settings, which the host sets once for all its sites.
        const needed = (await readFile(path.join(live, 'nginx/http.conf'), 'utf8')).match(/map_hash_bucket_size (\d+);/);
        bucket = Math.max(bucket, Number(needed?.[1] ?? 0));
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
    map_hash_bucket_size ${bucket};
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
    // SIGHUP: the master reads the settings again and starts new workers; the old ones finish what they have begun.
    return runServer(test, {
        command: NGINX,
        args: ['-p', folder, '-c', path.join(folder, 'nginx.conf'), '-e', path.join(folder, 'error.log')],
        log: path.join(folder, 'error.log'),
        addresses,
        builds,
        reloadSignal: 'SIGHUP',
    });
}
