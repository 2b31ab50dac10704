/** Turns a picture's file into its pixels, away from the page's frames. */
onmessage = async ({ data: { id, bytes } }) => {
    try {
        const picture = await createImageBitmap(new Blob([bytes]), { colorSpaceConversion: 'none' });
        const { width, height } = picture;
        const context = new OffscreenCanvas(width, height).getContext('2d', { willReadFrequently: true });
        context.drawImage(picture, 0, 0);
        picture.close();
        const { data } = context.getImageData(0, 0, width, height);
        postMessage({ id, image: { width, height, data } }, [data.buffer]);
    } catch {
        postMessage({ id, image: null });
    }
};
