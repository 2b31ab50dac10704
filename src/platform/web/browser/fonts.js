import { versioned } from './addresses.js';

/** The files that each face tries in turn. */
const FACES = {
    myriad_bold: ['bold', 'bold-arabic', 'semi-bold'],
    myriad_semi_bold: ['semi-bold', 'bold-arabic', 'bold'],
    myriad_bold_ar: ['bold-arabic', 'bold', 'semi-bold'],
    myriad_semi_bold_ar: ['bold-arabic', 'bold', 'semi-bold'],
    lobster: ['script', 'bold', 'bold-arabic'],
};

/**
 * The letters that each file serves, as the site's subsets hold them. The browser fetches a file only once a text
 * needs one of its letters: the Arabic face comes for an Arabic player at the first text, and for another player only
 * with an Arabic name. The others come at once, and the program starts when they are there.
 */
const LATIN_AND_CYRILLIC = 'U+20-17F, U+400-45F, U+490-491, U+200B-2026, U+20AC, U+20BA, U+20BD, U+2116, U+2122, U+2212';
const LETTERS = {
    bold: LATIN_AND_CYRILLIC,
    'semi-bold': LATIN_AND_CYRILLIC,
    'bold-arabic': 'U+600-6FF',
    // The level's digits and the page's title.
    script: 'U+20, U+2D, U+30-39, U+42, U+64-65, U+69, U+6C, U+6E, U+72',
};
const WHEN_NEEDED = ['bold-arabic'];

const familyOf = (file) => `brindel-${file}`;

export function cssFont(face, size) {
    return `${size}px ${(FACES[face] ?? FACES.myriad_bold).map(familyOf).join()}, sans-serif`;
}

export function cssColor(rgb) {
    return `#${(rgb & 0xffffff).toString(16).padStart(6, '0')}`;
}

/** Downloads the fonts. One that fails leaves its letters to the browser's own. */
export class Fonts {
    #downloads = [];
    #later = [];

    constructor(folder) {
        for (const file of Object.keys(LETTERS)) {
            const address = versioned(new URL(`${file}.woff2`, folder));
            const font = new FontFace(familyOf(file), `url("${address}")`, { unicodeRange: LETTERS[file] });
            document.fonts.add(font);
            if (WHEN_NEEDED.includes(file)) this.#later.push(font.loaded.catch(() => null));
            else this.#downloads.push(font.load().catch(() => {}));
        }
    }

    /** Tells `report` the share of the fonts that the program waits for that have come, as each comes. */
    watch(report) {
        let finished = 0;
        for (const download of this.#downloads) download.then(() => report(++finished / this.#downloads.length));
    }

    /** Tells `report` of each font that comes when a text first needs it, once it has come. */
    watchArrivals(report) {
        for (const arrival of this.#later) arrival.then((font) => font && report());
    }
}
