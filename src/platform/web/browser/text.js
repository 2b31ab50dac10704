import { cssColor, cssFont } from './fonts.js';
import { newContext } from './images.js';

/** A word with the blanks after it; a line may also end after a hyphen inside a word. */
const WORD = /[^ \t]*?\p{L}-(?=\p{L})|[^ \t]+[ \t]*|[ \t]+/gu;
/** A character with the marks that sit on it. */
const CHARACTER = /\P{M}\p{M}*|\p{M}+/gu;
/**
 * Texts are set in a font of at least this size and scaled to the size asked for. An engine may round each glyph's
 * advance to a whole pixel at the size that its font names, as WebKit does on FreeType, which widens a line of small
 * text by several per cent; at this size the rounding is a few thousandths of a glyph, and every engine sets a line
 * as wide as the font's own advances make it, and breaks it in the same place.
 */
const SETTING_SIZE = 512;
const INK = ['width', 'actualBoundingBoxLeft', 'actualBoundingBoxRight', 'actualBoundingBoxAscent', 'actualBoundingBoxDescent'];

/** Breaks text into lines, which the canvas shapes and orders. */
export class Text {
    /** Where texts are measured. It is never resized, and so keeps its font from one text to the next. */
    #measuring = newContext(1, 1);
    #measuringIn = '';
    /** Where they are drawn: sized to each picture, which sets all its state afresh. */
    #drawing = newContext(1, 1);

    constructor() {
        // A font that arrives changes what the same font's name measures.
        document.fonts.addEventListener('loadingdone', () => (this.#measuringIn = ''));
    }

    layOut(block) {
        // Setting a canvas's font costs a good deal even when it stays the same.
        const font = fontOf(block);
        if (font.key !== this.#measuringIn) Object.assign(this.#measuring, font.state);
        this.#measuringIn = font.key;
        const texts = [];
        let wordBroken = false;
        for (const paragraph of block.text.split(/\r\n|[\n\r\u2028\u2029]/)) {
            if (block.wrapWidth > 0) {
                wordBroken = this.#wrap(paragraph, block.wrapWidth / font.scale, texts) || wordBroken;
            } else {
                texts.push(paragraph);
            }
        }

        const inkOf = (text) => {
            const set = this.#measuring.measureText(text);
            return Object.fromEntries(INK.map((name) => [name, set[name] * font.scale]));
        };
        const measured = texts.map((text) => ({ text, ink: inkOf(text) }));
        const width = measured.reduce((widest, { ink }) => Math.max(widest, ink.width), 0);
        const lines = measured.map((line, index) => ({
            ...line,
            x: (width - line.ink.width) * block.slackOnLeft,
            y: Math.round(index * block.lineHeight + block.baseline),
        }));
        return { block, lines, width, height: lines.length * block.lineHeight, wordBroken };
    }

    draw(layout, paint, maxSide) {
        const box = pictureBox(layout, 2 + paint.outlineWidth + Math.abs(paint.shadowOffset));
        const context = this.#drawing;
        const width = (context.canvas.width = Math.min(box.width, maxSide));
        const height = (context.canvas.height = Math.min(box.height, maxSide));

        const font = fontOf(layout.block);
        Object.assign(context, font.state);
        context.setTransform(font.scale, 0, 0, font.scale, -box.left, -box.top);
        const set = (line) => [line.text, line.x / font.scale, line.y / font.scale];
        if (paint.outlineWidth > 0) {
            const lineWidth = (2 * paint.outlineWidth) / font.scale;
            Object.assign(context, { strokeStyle: cssColor(paint.outlineColor), lineWidth, lineJoin: 'round' });
            for (const line of layout.lines) context.strokeText(...set(line));
        }
        context.fillStyle = cssColor(paint.color);
        for (const line of layout.lines) context.fillText(...set(line));
        context.resetTransform();

        if (paint.shadowAlpha > 0) {
            // A copy beside the canvas casts its shadow onto it, beneath the letters.
            Object.assign(context, {
                globalCompositeOperation: 'destination-over',
                shadowColor: `rgb(0 0 0 / ${paint.shadowAlpha})`,
                shadowOffsetX: width,
                shadowOffsetY: paint.shadowOffset,
            });
            context.drawImage(context.canvas, -width, 0);
        }
        return { image: context.getImageData(0, 0, width, height), left: box.left, top: box.top };
    }

    /** Appends the paragraph's lines, and answers whether a word had to be split. */
    #wrap(paragraph, width, lines) {
        const fits = (text) => this.#measuring.measureText(text.trimEnd()).width <= width;
        let line = '';
        let wordBroken = false;
        const add = (piece) => {
            if (line && !fits(line + piece)) {
                lines.push(line.trimEnd());
                line = '';
            }
            line += piece;
        };
        for (const word of paragraph.match(WORD) ?? []) {
            if (fits(word)) {
                add(word);
            } else {
                wordBroken = true;
                word.match(CHARACTER).forEach(add);
            }
        }
        lines.push(line.trimEnd());
        return wordBroken;
    }
}

/**
 * The state of a context that measures or draws the block's text, a key that tells one such state from another, and
 * the `scale` from the font's size to the block's.
 */
function fontOf({ face, size, rightToLeft }) {
    const setting = Math.max(size, SETTING_SIZE);
    const font = cssFont(face, setting);
    const direction = rightToLeft ? 'rtl' : 'ltr';
    return {
        key: `${font} ${direction}`,
        scale: Math.max(size, 1) / setting,
        // Firefox leaves out the font's kerning next to a blank unless kerning is asked for by name.
        state: { font, direction, textAlign: 'left', textRendering: 'geometricPrecision', fontKerning: 'normal' },
    };
}

/** The measured box and all ink, with a margin round them. */
function pictureBox(layout, margin) {
    let [left, top, right, bottom] = [0, 0, layout.width, layout.height];
    for (const { ink, x, y } of layout.lines) {
        left = Math.min(left, x - ink.actualBoundingBoxLeft);
        right = Math.max(right, x + ink.actualBoundingBoxRight);
        top = Math.min(top, y - ink.actualBoundingBoxAscent);
        bottom = Math.max(bottom, y + ink.actualBoundingBoxDescent);
    }
    left = Math.floor(left - margin);
    top = Math.floor(top - margin);
    return { left, top, width: Math.ceil(right + margin) - left, height: Math.ceil(bottom + margin) - top };
}
