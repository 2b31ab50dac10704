import { cssColor, cssFont } from './fonts.js';
import { newContext } from './images.js';

/** A word with the blanks after it; a line may also end after a hyphen inside a word. */
const WORD = /[^ \t]*?\p{L}-(?=\p{L})|[^ \t]+[ \t]*|[ \t]+/gu;
/** A character with the marks that sit on it. */
const CHARACTER = /\P{M}\p{M}*|\p{M}+/gu;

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
                wordBroken = this.#wrap(paragraph, block.wrapWidth, texts) || wordBroken;
            } else {
                texts.push(paragraph);
            }
        }

        const measured = texts.map((text) => ({ text, ink: this.#measuring.measureText(text) }));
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

        Object.assign(context, fontOf(layout.block).state);
        context.translate(-box.left, -box.top);
        if (paint.outlineWidth > 0) {
            Object.assign(context, { strokeStyle: cssColor(paint.outlineColor), lineWidth: 2 * paint.outlineWidth, lineJoin: 'round' });
            for (const { text, x, y } of layout.lines) context.strokeText(text, x, y);
        }
        context.fillStyle = cssColor(paint.color);
        for (const { text, x, y } of layout.lines) context.fillText(text, x, y);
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

/** The state of a context that measures or draws the block's text, and a key that tells one such state from another. */
function fontOf({ face, size, rightToLeft }) {
    const font = cssFont(face, Math.max(size, 1));
    const direction = rightToLeft ? 'rtl' : 'ltr';
    return { key: `${font} ${direction}`, state: { font, direction, textAlign: 'left', textRendering: 'geometricPrecision' } };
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
