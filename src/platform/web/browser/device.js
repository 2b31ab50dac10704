export const device = {
    language: navigator.language.split('-')[0].toLowerCase(),

    open(address) {
        window.open(address, '_blank', 'noopener');
    },

    watchVisibility(report) {
        document.addEventListener('visibilitychange', () => report(!document.hidden));
    },
};
