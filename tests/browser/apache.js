// Debian's Apache 2.4, run as any user on loopback ports with the configuration that docs/hosting-page.md gives a
// host, and with Debian's own settings for the modules that it has on by default.
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { documentedBlock, placed, runServer, serverFolder } from './servers.js';

const APACHE = '/usr/sbin/apache2';
const MODULES = '/usr/lib/apache2/modules';
/** Debian's modules that are on once the package is installed, and those that the document has a host turn on. */
const ON_BY_DEFAULT = ['mpm_event', 'authz_core', 'authz_host', 'alias', 'deflate', 'dir', 'env', 'filter', 'mime',
    'negotiation', 'setenvif', 'reqtimeout'];
const TURNED_ON = ['rewrite', 'headers'];
/** Of those, the ones whose settings Debian keeps in mods-available. */
const WITH_SETTINGS = ['mpm_event', 'alias', 'deflate', 'dir', 'mime', 'negotiation', 'setenvif', 'reqtimeout'];

/**
 * Serves the published `builds` from one Apache until the test ends, as `startNginx` does, and resolves to the same.
 */
export async function startApache(test, { builds, edit = (text) => text }) {
    const folder = await serverFolder(test, 'brindel-apache-');
    const documented = edit(await documentedBlock('apache'));
    const addresses = [];
    let ours = '';
    for (const { live } of builds) {
        const { text, ports } = await placed(documented, live,
            (name) => new RegExp(`<VirtualHost \\*:80>(\\s+)ServerName ${name.replaceAll('.', '\\.')}\\n`),
            (port, name, space) => `<VirtualHost 127.0.0.1:${port}>${space}ServerName ${name}\n`);
        ours += text;
        addresses.push(ports);
    }
    const listen = addresses.flatMap(({ site, content }) => [site, content]).map((address) => `Listen ${new URL(address).host}`);
    await writeFile(path.join(folder, 'brindel.conf'), ours);
    // What Debian's /etc/apache2/apache2.conf says, with the files that it writes kept in the folder.
    await writeFile(path.join(folder, 'apache2.conf'), `\
ServerRoot /etc/apache2
ServerName 127.0.0.1
DefaultRuntimeDir ${folder}
PidFile ${folder}/apache2.pid
ErrorLog ${folder}/error.log
LogLevel warn
User nobody
Group nogroup
${[...ON_BY_DEFAULT, ...TURNED_ON].map((name) => `LoadModule ${name}_module ${MODULES}/mod_${name}.so`).join('\n')}
${WITH_SETTINGS.map((name) => `Include mods-available/${name}.conf`).join('\n')}
${listen.join('\n')}
<Directory />
    Options FollowSymLinks
    AllowOverride None
    Require all denied
</Directory>
<FilesMatch "^\\.ht">
    Require all denied
</FilesMatch>
Include ${folder}/brindel.conf
`);
    // A graceful restart (SIGUSR1): the settings are read anew, and the children finish what they have begun.
    return runServer(test, {
        command: APACHE,
        args: ['-d', folder, '-f', path.join(folder, 'apache2.conf'), '-DFOREGROUND'],
        env: { APACHE_RUN_DIR: folder, APACHE_LOCK_DIR: folder, APACHE_LOG_DIR: folder },
        log: path.join(folder, 'error.log'),
        addresses,
        builds,
        reloadSignal: 'SIGUSR1',
    });
}
