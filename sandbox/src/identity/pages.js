import { readFileSync } from 'node:fs';
import { logins } from '../seed/people.js';

const style = readFileSync(new URL('pages.css', import.meta.url), 'utf8');
const escaped = (text) => String(text).replace(/[&<>"']/g, (character) => `&#${character.charCodeAt(0)};`);
const alert = (message) => `<p id="error" role="alert">${escaped(message)}</p>`;

const leaf = (colour, turn, size) => `
  <path transform="translate(60 96) rotate(${turn}) scale(${size}) translate(-24 -80)" fill="${colour}"
        stroke="#0F1411" stroke-width="2" d="M24 80C-4 58 2 22 24 0C46 22 52 58 24 80ZV30"/>`;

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
    <svg viewBox="0 10 120 100" aria-hidden="true">
      ${leaf('#3E9B4F', -52, 0.8)}${leaf('#A6E36E', 52, 0.8)}${leaf('#74D16B', 0, 1)}
      <rect x="34" y="102" width="52" height="6" rx="3" fill="#A9B6AC"/>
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
