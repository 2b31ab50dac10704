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
