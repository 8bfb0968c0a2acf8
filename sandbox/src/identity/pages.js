import { readFileSync } from 'node:fs';
import { logins } from '../seed/people.js';

const style = readFileSync(new URL('pages.css', import.meta.url), 'utf8');
const escaped = (text) => String(text).replace(/[&<>"']/g, (character) => `&#${character.charCodeAt(0)};`);
const alert = (message) => `<p id="error" role="alert">${escaped(message)}</p>`;

const page = (content) => `<!doctype html>
<html lang="en">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <link rel="icon" href="data:,">
  <title>Sign in to Tillora</title>
  <style>${style}</style>
</head>
<body>
  <main>
    <svg viewBox="0 0 64 64" aria-hidden="true">
      <path d="M30 60V40C14 40 6 31 6 17c15 0 24 6 26 17C33 16 42 6 59 6c0 19-8 30-25 31v23z"/>
    </svg>
    <h1>Tillora</h1>
    ${content}
  </main>
</body>
</html>`;

export const errorPage = (message) => page(alert(message));

export const loginPage = ({ username = '', error } = {}) =>
  page(`<p>Sign in to your farm</p>
    <form method="post">
      ${error ? alert(error) : ''}
      <label for="username">Username or email</label>
      <input id="username" name="username" value="${escaped(username)}" autocomplete="username" autocapitalize="none"
             spellcheck="false" required ${error ? '' : 'autofocus'}>
      <label for="password">Password</label>
      <input id="password" name="password" type="password" autocomplete="current-password" required
             ${error ? 'autofocus' : ''}>
      <button id="sign-in">Sign in</button>
    </form>
    <footer>Sandbox logins: ${logins.join(', ')}.<br>The sandbox prints their password when it starts.</footer>`);
