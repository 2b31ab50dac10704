/**
 * The address at which the site keeps one of its own files. The page's import map gives each file an address that
 * changes with its content, so that the browser may keep it for good; a file that the map doesn't name, or a browser
 * that has no import maps, keeps its plain address.
 */
export function versioned(address) {
    try {
        return import.meta.resolve?.(String(address)) ?? String(address);
    } catch {
        return String(address);
    }
}

/**
 * The options that fetch one of the site's own files at `address` as the page preloads it: WebKit takes a preload
 * only for a request of the same mode and credentials, and of the preloads' forms only that without CORS. The site's
 * own files share the page's origin, so the answer is whole; any other address is fetched as usual.
 */
export function preloaded(address) {
    return new URL(address).origin === location.origin ? { mode: 'no-cors', credentials: 'include' } : {};
}
