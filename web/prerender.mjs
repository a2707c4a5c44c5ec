// Writes the page's HTML with the window in it as the model makes it at the
// start (its menus, controls, texts and names), from the module itself, so
// that the browser shows the window at its first paint, before the module
// has arrived; page.js then binds to these elements and the model answers.
// The style sheet goes into the page too: one request fewer before the
// first paint, which a phone's network makes long.
//   node prerender.mjs MODULE TEMPLATE STYLE_SHEET OUT
import { readFile, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';

const [modulePath, templatePath, stylePath, outPath] = process.argv.slice(2);
globalThis.self = globalThis;
createRequire(import.meta.url)('./model.js');
const api = await self.pelvoraModel.load(await readFile(modulePath));
const makeup = api.makeup();
const state = api.start('.');

const escape = (text) =>
  String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
const attributes = (list) =>
  Object.entries(list).filter(([, v]) => v !== null && v !== undefined && v !== false)
    .map(([k, v]) => (v === true ? ` ${k}` : ` ${k}="${escape(v)}"`)).join('');
const px = (n) => `calc(var(--u) * ${n})`;
const rectStyle = (r) => `left:${px(r.x)};top:${px(r.y)};width:${px(r.width)};height:${px(r.height)}`;
// the model's colours: the colour scheme's ("text", "face") or its own
const colour = (c) => ({ text: 'var(--text)', face: 'var(--face)' })[c] ?? c;
const colourStyle = (c) => `color:${colour(c.text)};background:${colour(c.background)}`;
const faceStyle = (f) =>
  `font-size:max(var(--least-face), ${px(f.pixelSize)});font-weight:${f.bold ? 'bold' : 'normal'};font-style:${f.italic ? 'italic' : 'normal'}`;

// "&" marks the access key, "&&" is a literal "&"
function caption(marked) {
  let out = '';
  for (let i = 0; i < marked.length; ++i) {
    if (marked[i] === '&' && i + 1 < marked.length) {
      ++i;
      if (marked[i] !== '&') {
        out += `<u>${escape(marked[i])}</u>`;
        continue;
      }
    }
    out += escape(marked[i]);
  }
  return out;
}

function menuBar() {
  const menus = makeup.menus.map((menu, m) => {
    const t = menu.title;
    const items = menu.items.map((item) => {
      if (item.separator)
        return `<li${attributes({ role: 'separator', class: 'menu-separator', 'data-object-name': item.objectName })}></li>`;
      const button = attributes({
        type: 'button', class: 'menu-item', role: 'menuitem', tabindex: -1, 'data-object-name': item.objectName,
        'aria-label': item.caption, 'aria-keyshortcuts': item.accessKey,
      });
      return `<li role="none"><button${button}>${caption(item.markedCaption || item.caption)}</button></li>`;
    });
    const title = attributes({
      type: 'button', class: 'menu-title', role: 'menuitem', tabindex: -1, 'data-object-name': t.objectName,
      'aria-label': t.caption, 'aria-haspopup': 'menu', 'aria-expanded': 'false',
      'aria-controls': `menu-${t.objectName}`, 'aria-keyshortcuts': t.accessKey && `Alt+${t.accessKey}`,
      'aria-disabled': state.menuEnabled[m] ? 'false' : 'true',
    });
    const list = attributes({ class: 'menu', role: 'menu', id: `menu-${t.objectName}`, 'aria-label': t.caption, hidden: true });
    return `<li role="none"><button${title}>${caption(t.markedCaption)}</button>` +
      `<ul${list}>${items.join('')}</ul></li>`;
  });
  return `<ul${attributes({ id: 'menubar', class: 'menubar', role: 'menubar', 'aria-label': 'Menüsor',
    'data-object-name': makeup.menuBarObjectName })}>${menus.join('')}</ul>`;
}

function control(name, extra) {
  const c = makeup.controls[name];
  const s = state.controls[name];
  return attributes({
    id: name, 'data-object-name': c.objectName, style: `${rectStyle(c.geometry)};${faceStyle(c.face)};${colourStyle(c.colours)}`,
    'aria-label': name === 'credit' ? null : s.accessibleName, 'aria-description': s.accessibleDescription || null,
    ...extra,
  });
}

function badge() {
  // outlined one pixel wide in the pen, filled with the brush
  const rects = makeup.badgeDrawing.flatMap((s) => [[0, s.pen], [1, s.brush]].map(([inset, c]) =>
    `<rect x="${s.left + inset}" y="${s.top + inset}" width="${Math.max(0, s.right - s.left - 2 * inset)}" ` +
    `height="${Math.max(0, s.bottom - s.top - 2 * inset)}" style="fill:${colour(c)}"/>`));
  return `<div${control('badge', { class: 'badge', role: 'img' })}>` +
    `<svg class="badge-drawing" viewBox="0 0 110 50" shape-rendering="crispEdges" aria-hidden="true">${rects.join('')}</svg></div>`;
}

const lines = state.controls.chart.accessibleText.split('\n').map((line) => `<li>${escape(line)}</li>`).join('');
const client = [
  badge(),
  `<input${control('codeBox', {
    class: 'code-box', type: 'text', inputmode: 'text', autocomplete: 'off', autocapitalize: 'off', autocorrect: 'off',
    spellcheck: 'false', enterkeyhint: 'done', value: state.controls.codeBox.text, autofocus: true,
  })}>`,
  `<input${control('valueLine', { class: 'value-line', type: 'text', readonly: true, value: state.controls.valueLine.text })}>`,
  `<div${control('chart', { class: 'chart', tabindex: 0, role: 'group' })}>` +
    // fetched once the module is there (page.js), which the window needs to
    // answer: on a slow link the picture would share the line with it
    '<img class="chart-picture" data-src="chart.jpg" data-srcset="chart.jpg 1x, chart@2x.jpg 2x" width="300"' +
    ' height="300" alt="">' +
    `<ol class="chart-lines">${lines}</ol></div>`,
  `<div${control('credit', { class: 'credit' })}>${escape(state.controls.credit.text)}</div>`,
  '<div id="focusMark" class="focus-mark" aria-hidden="true"></div>',
];
const window = `<div${attributes({ id: 'window', class: 'window', 'data-object-name': makeup.windowObjectName })}>\n` +
  `${menuBar()}\n<div id="client" class="client" data-object-name="client">\n${client.join('\n')}\n</div>\n` +
  '<div id="announcer" class="announcer" role="status" aria-live="assertive" aria-atomic="true"></div>\n</div>';

const template = await readFile(templatePath, 'utf8');
const marker = '<!-- the window, as the model makes it -->';
if (!template.includes(marker)) throw new Error(`${templatePath} has no ${marker}`);
const link = '<link rel="stylesheet" href="style.css">';
if (!template.includes(link)) throw new Error(`${templatePath} has no ${link}`);
const style = (await readFile(stylePath, 'utf8')).replaceAll('</', '<\\/');
await writeFile(outPath, template.replace(marker, window).replace(link, `<style>\n${style}</style>`)
  .replace('<title>Pelvora kódok</title>', `<title>${escape(makeup.title)}</title>`));
