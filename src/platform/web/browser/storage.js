import { preloaded, versioned } from './addresses.js';

const NAME = 'brindel';
const FILES = 'files';

function storedOptions() {
    try {
        return new Map(JSON.parse(localStorage.getItem(NAME)));
    } catch {
        return new Map();
    }
}

export const options = {
    get: (key) => storedOptions().get(key),

    set(key, value) {
        try {
            localStorage.setItem(NAME, JSON.stringify([...storedOptions().set(key, value)]));
            return true;
        } catch {
            return false;
        }
    },
};

function resultOf(request) {
    return new Promise((resolve, reject) => {
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
    });
}

/** The storage folder, in IndexedDB. Where the browser denies that, it is always empty. */
export class Storage {
    #database = null;

    async read(path) {
        const bytes = await resultOf((await this.#files('readonly')).get(path));
        return bytes instanceof Uint8Array ? bytes : null;
    }

    write(path, bytes) {
        const copy = bytes.slice();
        this.#files('readwrite')
            .then((files) => files.put(copy, path))
            .catch(() => {});
    }

    async #files(mode) {
        this.#database ??= resultOf(
            Object.assign(indexedDB.open(NAME), { onupgradeneeded: ({ target }) => target.result.createObjectStore(FILES) }),
        );
        return (await this.#database).transaction(FILES, mode).objectStore(FILES);
    }
}

/** The files that come with the program, beside it on the site. */
export class Bundle {
    #folder;

    constructor(folder) {
        this.#folder = folder;
    }

    async read(path) {
        const address = versioned(new URL(path.split('/').map(encodeURIComponent).join('/'), this.#folder));
        const response = await fetch(address, preloaded(address));
        return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
    }
}
