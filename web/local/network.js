// For local runs only: plays the site round the hosting page, with the stand-in's visitor and friends.

import { choosePeople, confirmPost } from './dialogs.js';

/** Each puts its site's script API into the page, and returns the page parameters that come from the session. */
const SITES = {
    facebook({ session, ui }) {
        window.FB = { getLoginStatus: (done) => setTimeout(done), getAuthResponse: () => session, ui };
    },

    vk({ session, invite, share }) {
        window.VK = {
            External: { showInviteBox: () => invite() },
            async api(method, { message }, done) {
                const isPosted = method === 'wall.post' && (await share({ text: message }));
                done(isPosted ? { response: { post_id: 1 } } : { error: {} });
            },
        };
        return session;
    },

    ok({ session, invite, share }) {
        let report;
        const inviting = (method) => async (text) => {
            const chosen = await invite(text);
            report(method, chosen.length > 0 ? 'ok' : 'cancel', chosen.join(','));
        };
        window.OK = {
            connect(name, connected, listener) {
                report = listener;
                setTimeout(connected);
            },
            showInvite: inviting('showInvite'),
            showNotification: inviting('showNotification'),
            async showConfirmation(method, text, signature) {
                // The stand-in takes this for the proof of a confirmation.
                report('showConfirmation', ...((await share({ text })) ? ['ok', `yes-${signature}`] : ['cancel', '']));
            },
        };
        return session;
    },

    mailru({ session, invite, share }) {
        const post = async ({ title, text, img_url: picture }, done) => done(await share({ title, text, picture }));
        window.mailru = {
            app: { init: (key, elementId, ready) => setTimeout(ready), friends: { invite: () => invite() } },
            common: { stream: { post }, guestbook: { post } },
        };
        return session;
    },

    portal({ session }) {
        window.portal = { signIn: (done) => done(session.username, session.password) };
    },

    'portal-auto': ({ session }) => session,
};

/** Resolves to the page parameters of the visitor's session at the edition's site. */
export async function playNetwork(edition, siteName) {
    const response = await fetch(`networks/visit?network=${edition}`);
    if (!response.ok) throw new Error('The stand-in does not answer for the network.');
    const { session, friends } = await response.json();

    const invite = (text, isOffered = (friend) => !friend.plays) => choosePeople(siteName, text, friends.filter(isOffered));
    const share = (post) => confirmPost(siteName, post);
    async function ui({ method, message, to, exclude_ids: excluded = [], name, description, picture }, done) {
        if (method === 'feed') return done(await share({ title: name, text: description, picture }));
        done({ to: await invite(message, ({ id }) => (to ? id === to : !excluded.includes(id))) });
    }
    return SITES[edition]({ session, invite, share, ui });
}
