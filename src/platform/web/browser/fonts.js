import { versioned } from './addresses.js';

/** The files that each face tries in turn. */
const FACES = {
    myriad_bold: ['bold', 'bold-arabic', 'semi-bold'],
    myriad_semi_bold: ['semi-bold', 'semi-bold-arabic', 'bold'],
    myriad_bold_ar: ['bold-arabic', 'bold', 'semi-bold'],
    myriad_semi_bold_ar: ['bold-arabic', 'bold', 'semi-bold'],
    lobster: ['script', 'bold', 'bold-arabic'],
};

const familyOf = (file) => `brindel-${file}`;

export function cssFont(face, size) {
    return `${size}px ${(FACES[face] ?? FACES.myriad_bold).map(familyOf).join()}, sans-serif`;
}

export function cssColor(rgb) {
    return `#${(rgb & 0xffffff).toString(16).padStart(6, '0')}`;
}

/** Downloads the fonts. One that fails leaves its letters to the browser's own. */
export class Fonts {
    #downloads;

    constructor(folder) {
        this.#downloads = [...new Set(Object.values(FACES).flat())].map((file) => {
            const font = new FontFace(familyOf(file), `url("${versioned(new URL(`${file}.woff2`, folder))}")`);
            document.fonts.add(font);
            return font.load().catch(() => {});
        });
    }

    watch(report) {
        let finished = 0;
        for (const download of this.#downloads) download.then(() => report(++finished / this.#downloads.length));
    }
}
