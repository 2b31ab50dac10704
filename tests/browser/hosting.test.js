// The site as a host serves it, built under any folder.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync } from 'node:fs';
import { mkdir, mkdtemp, readFile, rm, symlink, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { built } from './harness.js';

const source = path.dirname(built());
const versionOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 16);

/** A new folder that goes with the test. */
async function temporaryFolder(t, name) {
    const folder = await mkdtemp(path.join(tmpdir(), name));
    t.after(() => rm(folder, { recursive: true, force: true }));
    return folder;
}

// CMake would take "c++" for a bad regular expression and "[2]" for a set of characters in a pattern of file names;
// "brindel (copy)" is a regular expression that doesn't match itself.
for (const name of ['c++ [2]', 'brindel (copy)']) test(`a folder named "${name}" builds the site with its fonts`, async (t) => {
    const folder = path.join(await temporaryFolder(t, 'brindel-'), name);
    const [tree, content, build] = ['brindel', 'content', 'build'].map((name) => path.join(folder, name));
    await mkdir(folder);
    await symlink(source, tree);
    for (const name of ['2x/board.xml', 'app/splash.xml']) {
        await mkdir(path.dirname(path.join(content, name)), { recursive: true });
        await writeFile(path.join(content, name), '<x/>');
    }
    const run = (command, ...args) => execFileSync(command, args, { cwd: folder, stdio: ['ignore', 'pipe', 'pipe'] }).toString();
    run('cmake', '-S', tree, '-B', build, '-G', 'Ninja', '--toolchain', '/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake',
        '-DCMAKE_BUILD_TYPE=MinSizeRel', `-DBRINDEL_CONTENT_DIR=${content}`);
    run('cmake', '--build', build, '--target', 'site_fonts');
    // The site's own step, without the program that it waits for, which stands in empty.
    const site = path.join(build, 'site');
    for (const name of ['brindel.js', 'brindel.wasm']) await writeFile(path.join(site, name), '');
    const steps = run('ninja', '-C', build, '-t', 'commands', 'site').trim().split('\n');
    run('sh', '-c', steps.at(-1));

    const page = await readFile(path.join(site, 'index.html'), 'utf8');
    for (const name of ['bold', 'semi-bold', 'bold-arabic', 'semi-bold-arabic', 'script']) {
        const font = `fonts/${name}.woff2`;
        assert.ok(existsSync(path.join(site, font)), font);
        const version = versionOf(await readFile(path.join(site, font)));
        assert.ok(page.includes(`href="${font}?v=${version}"`), `the page preloads ${font}`);
    }
});
