/** A 2D canvas in main memory, from which pixels are cheap to read. */
export function newContext(width, height) {
    const canvas = Object.assign(document.createElement('canvas'), { width, height });
    return canvas.getContext('2d', { willReadFrequently: true });
}

export const images = {
    async decode(bytes) {
        const picture = await createImageBitmap(new Blob([bytes]), { colorSpaceConversion: 'none' });
        const { width, height } = picture;
        const context = newContext(width, height);
        context.drawImage(picture, 0, 0);
        picture.close();
        return context.getImageData(0, 0, width, height);
    },

    async encode(pixels, width, height, type, quality) {
        const context = newContext(width, height);
        context.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
        const blob = await new Promise((resolve) => context.canvas.toBlob(resolve, type, quality));
        return new Uint8Array(await blob.arrayBuffer());
    },
};
