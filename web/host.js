// The functions that the game calls in its hosting page (docs/hosting-page.md). They lead to the script API that the
// surrounding site provides: `FB`, `OK`, `mailru` or `portal`. VK's is called by the game itself.

const ids = (text) => text.split(',').filter(Boolean);

const openDialog = (request, done = () => {}) => window.FB?.ui(request, done);

function requestFriends(request, done) {
    openDialog({ method: 'apprequests', message: document.title, ...request }, done);
}

Object.assign(window, {
    /** The game waits for its login. */
    creationComplete() {
        window.FB?.getLoginStatus(() => brindel.facebook_init());
        window.portal?.signIn((username, password) => brindel.setVant(username, password));
    },

    getSession: () => window.FB?.getAuthResponse(),

    sendRequestToRecipients(excluded) {
        requestFriends({ exclude_ids: ids(excluded) }, (result) => {
            if (result?.to?.length) brindel.requestSended(result.to.join(','));
        });
    },

    post: (name, picture, description) => openDialog({ method: 'feed', name, picture, description }),
    InviteFriends: () => requestFriends({}),
    PostToWall: (description) => openDialog({ method: 'feed', description }),
    SendRequestTo: (to, message) => requestFriends({ to, message }),

    okBridge: {
        connect(name) {
            OK.connect(name, () => brindel.okConnected(), (...outcome) => brindel.okCallback(...outcome));
        },
        showInvite: (text) => OK.showInvite(text),
        showNotification: (text) => OK.showNotification(text),
        showConfirmation: (method, text, signature) => OK.showConfirmation(method, text, signature),
    },

    mailruBridge: {
        start(elementId, privateKey) {
            mailru.app.init(privateKey, elementId, () => brindel.mailruReady());
        },
        call(dottedName, argumentsJson, number) {
            const [, ...names] = dottedName.split('.');
            const method = names.pop();
            const values = JSON.parse(argumentsJson);
            if (number) values.push((answer) => brindel.mailruAnswer(number, answer));
            names.reduce((owner, name) => owner[name], mailru)[method](...values);
        },
    },
});
