// Stands in for Apple's sign-in library: a click on the sign-in element leads to the test accounts.
const signInPage = new URL("index.html", document.currentScript.src);
window.AppleID = {
  auth: {
    init({ clientId, redirectURI }) {
      signInPage.search = new URLSearchParams({ platformType: "SIGN_IN_WITH_APPLE", clientId, redirectUri: redirectURI });
      document.getElementById("appleid-signin").onclick = () => location.assign(signInPage);
    },
  },
};
