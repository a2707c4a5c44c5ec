// The export layer as the page uses it: the make-up, state and Response of
// the model arrive whole and right through model.js, for each kind of call.
//   node --test exports_test.mjs   (PELVORA_WEB_MODULE=build/web/module/pelvora.wasm)
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { loadModel } from './load_model.mjs';

const api = await loadModel(process.env.PELVORA_WEB_MODULE);
const makeup = api.makeup();
const type = (text) => [...text].map((c) => api.key(c, null)).at(-1);
const started = (code, separator = ',') => {
  api.start(separator);
  return code ? type(code) : null;
};

test('the make-up: menus with their names and access keys, controls where the model puts them', () => {
  assert.deepEqual(makeup.menus.map((m) => [m.title.objectName, m.title.caption, m.title.accessKey]), [
    ['MEN1', 'MENÜ', 'M'], ['ka1', '1.karakter', '1'], ['ka2', '2.karakter', '2'], ['ka3', '3.karakter', '3'],
    ['ka4', '4.karakter', '4'],
  ]);
  assert.deepEqual(makeup.menus[0].items.map((i) => [i.objectName, i.accessKey, i.separator]),
    [['rls2', 'T', false], ['Visszafel1', 'V', false], ['N1', null, true], ['Kilps1', 'K', false]]);
  const voltages = makeup.menus[1].items;
  assert.equal(voltages.map((i) => i.accessKey).join(''), 'EGJACD2VH');
  assert.deepEqual([voltages[0].objectName, voltages[0].caption], ['k1ke', 'e   /2,5V/']);
  assert.equal(voltages[6].markedCaption, 'E   /&25V/', 'the E row has its key at the 2');
  assert.deepEqual(makeup.menus[2].items.map((i) => i.caption), ['1', '2', '3', '4', '5', '6', '7', '8', '9']);
  assert.equal(makeup.menus[4].items[0].objectName, 'k40');
  assert.deepEqual(makeup.controls.codeBox, {
    objectName: 'Label4', contextMenu: true, geometry: { x: 142, y: 21, width: 48, height: 24 },
    face: { pixelSize: 19, bold: true, italic: false }, colours: { text: '#000000', background: '#ffffff' },
    focusMarkDrawing: { byClientArea: false, colour: '#000000', rects: [{ x: 1, y: 20, width: 46, height: 2 }] },
  });
  assert.deepEqual(makeup.controls.valueLine.colours, { text: 'text', background: 'face' });
  const chartMark = makeup.controls.chart.focusMarkDrawing;
  assert.deepEqual([chartMark.byClientArea, chartMark.colour, chartMark.rects.length], [true, 'text', 3]);
  assert.deepEqual(makeup.tabOrder, ['codeBox', 'valueLine', 'chart']);
  assert.deepEqual(makeup.clientArea, { x: 0, y: 0, width: 346, height: 422 });
  assert.equal(makeup.title, 'Pelvora kódok');
  assert.deepEqual(makeup.badgeDrawing.map((d) => [d.pen, d.brush]),
    [['face', 'face'], ['#000000', '#000000'], ['#000000', '#ffffff']]);
  assert.ok(makeup.chartLines.length > 10);
  assert.deepEqual(makeup.chartNote, { text: '#000000', background: '#ffffff', margin: 8 });
});

test('the state at start and after each character', () => {
  const fresh = api.start(',');
  assert.deepEqual(fresh.menuEnabled, [true, true, false, false, false]);
  assert.equal(fresh.controls.codeBox.text, '');
  assert.equal(fresh.controls.valueLine.accessibleName, 'Érték még nincs.');
  assert.deepEqual(fresh.controls.chart.accessibleText.split('\n'), makeup.chartLines);
  const steps = ['A', '4', '7', '5'].map((c) => api.key(c, null));
  assert.deepEqual(steps.map((r) => r.state.menuEnabled.indexOf(true, 1)), [2, 3, 4, -1]);
  assert.deepEqual(steps.map((r) => r.focus), ['codeBox', 'codeBox', 'codeBox', 'valueLine']);
  const done = steps.at(-1).state.controls;
  assert.equal(done.codeBox.text, 'A475');
  assert.equal(done.valueLine.text, 'Érték: 4,70 uF  10V');
  assert.equal(done.valueLine.accessibleName, 'Érték 4,70 mikrofarad, 10 volt, kész.');
});

test('each key reaches the model as the key it is', () => {
  started('A4');
  assert.equal(api.key('Backspace', null).state.controls.codeBox.text, 'A', 'Backspace');
  assert.equal(api.key('Escape', null).state.controls.codeBox.text, '', 'Escape');
  assert.equal(api.key('Tab', null).handled, false, 'a key that types nothing is not the window\'s');
  const chord = api.key('a', { ctrl: true });
  assert.equal(chord.handled, false, 'a chord is the browser\'s');
  assert.equal(chord.state.controls.codeBox.text, '');
  assert.equal(api.key('A', { shift: true }).state.controls.codeBox.text, 'A', 'Shift types');
  api.key('Escape', null);
  const refused = api.key('x', null);
  assert.deepEqual([refused.beep, refused.changed, refused.announcement],
    [true, false, 'x nem választható, az 1. karakter, Alt 1.']);
  // the bar's and the controls' keys, as the model answers them
  api.focusMoved('codeBox');
  assert.equal(api.key('F10', null).openMenu, 0, 'F10: the first menu');
  assert.equal(api.key('F10', { alt: true }).handled, false);
  assert.equal(api.key('F10', { shift: true }).contextMenu, true, 'Shift+F10');
  assert.equal(api.key('ContextMenu', null).contextMenu, true);
  assert.equal(api.key('ArrowDown', null).handled, false, 'the code box\'s own');
  api.focusMoved('chart');
  assert.deepEqual([api.key('ArrowDown', null).chartLine, api.key('End', null).chartLine],
    [1, makeup.chartLines.length - 1]);
  const home = api.key('PageUp', null);
  assert.deepEqual([home.chartLine, home.state.chartLine], [0, 0]);
  assert.equal(api.key('ArrowDown', { shift: true }).handled, false, 'with Shift the browser\'s selection');
  api.focusMoved(null);
});

test('a menu\'s access key opens it, a disabled one\'s is refused and said once where the focus is', () => {
  started('A');
  api.focusMoved('codeBox');
  assert.equal(api.menuAccessKey('2').openMenu, 2, 'the enabled menu opens');
  assert.equal(api.menuAccessKey('x').handled, false, 'no menu\'s key');
  const refused = api.menuAccessKey('1');
  assert.deepEqual([refused.handled, refused.beep, refused.openMenu, refused.announcement],
    [true, true, null, 'Ez a menü tiltva, a 2. karakter, Alt 2.']);
  assert.equal(refused.state.controls.codeBox.spokenName, refused.announcement);
  api.focusMoved('valueLine');
  const after = api.state().controls.codeBox;
  assert.equal(after.spokenName, after.accessibleName, 'forgotten when the focus leaves');
});

test('in an open menu: the arrows to the next enabled menu, an item\'s key', () => {
  started('A');
  assert.deepEqual([api.menuArrow(0, true).openMenu, api.menuArrow(2, true).openMenu, api.menuArrow(0, false).openMenu],
    [2, 0, 2]);
  const chosen = api.menuItemKey(2, '4');
  assert.deepEqual([chosen.changed, chosen.state.controls.codeBox.text], [true, 'A4']);
  const none = api.menuItemKey(3, 'x');
  assert.deepEqual([none.handled, none.changed, none.beep], [true, false, false]);
  assert.equal(api.menuItemKey(0, 'k').closeWindow, true, 'Kilépés');
});

test('menu choices, stale or out of range ones change nothing', () => {
  api.start(',');
  const e = api.choose(1, 0);
  assert.equal(e.state.controls.codeBox.text, 'e');
  for (const [menu, index] of [[1, 3], [3, 0], [2, 9], [2, -1], [5, 0], [-1, 0]]) {
    const r = api.choose(menu, index);
    assert.deepEqual([r.changed, r.beep, r.state.controls.codeBox.text], [false, false, 'e'], `${menu}, ${index}`);
  }
  assert.equal(api.choose(2, 8).state.controls.codeBox.text, 'e9');
  assert.equal(api.choose(0, 0).state.controls.codeBox.text, '', 'Törlés');
  assert.equal(api.choose(0, 1).openWayBack, true, 'Visszafelé…');
  assert.equal(api.choose(0, 3).closeWindow, true, 'Kilépés');
});

test('paste and copy', () => {
  api.start(',');
  const pasted = api.paste('  C223\n');
  assert.deepEqual([pasted.focus, pasted.state.controls.valueLine.text], ['valueLine', 'Érték: 220,00 uF  16V']);
  assert.equal(api.copy('').clipboardText, 'C223\tÉrték: 220,00 uF  16V');
  const selection = api.copy('220,00');
  assert.deepEqual([selection.clipboardText, selection.announcement], ['220,00', 'Kimásolva a kijelölés.'],
    'the user\'s own selection, said');
  assert.equal(api.paste('szia').announcement, 'A vágólapon nincs jelölés, a kód kész, újrakezdés iszkép.');
  started('A4');
  const early = api.copy('');
  assert.deepEqual([early.beep, early.clipboardText], [true, null]);
});

test('text that needs escaping comes back as it went in', () => {
  started('');
  for (const c of ['"', '\\', '\u2028', 'ő', '😀']) {
    assert.equal(api.key(c, null).announcement, `${c} nem választható, az 1. karakter, Alt 1.`);
  }
});

test('the decimal separator: the one given at start, and a changed one, of any length', () => {
  assert.equal(started('A475', '.').state.controls.valueLine.text, 'Érték: 4.70 uF  10V');
  api.start(',');
  assert.equal(api.separatorChanged('٫').changed, false);
  // the voltage text is the table's, with its comma
  assert.equal(type('e990').state.controls.valueLine.text, 'Érték: 990٫00 mF = 990000٫00 uF  2,5V');
});

test('the way back: its make-up, an answer with what it says, keys, choosing, a refusal', () => {
  const wayBack = api.wayBack;
  const makeup = wayBack.makeup();
  assert.deepEqual([makeup.title, makeup.entryObjectName], ['Visszafelé: érték → jelölés', 'wayBackEntry']);
  assert.deepEqual(makeup.lines, { x: 8, y: 56, width: 330, height: 156 });
  assert.deepEqual(wayBack.open(',').state.lines, []);
  const typed = wayBack.edited('4,7uF 10V');
  assert.deepEqual([typed.changed, typed.announcement], [true, 'A 4 7 5, 4,70 mikrofarad, 10 volt.']);
  assert.deepEqual(typed.state.lines,
    [{ text: 'A475  Érték: 4,70 uF  10V', marking: 'A475', spokenName: 'A 4 7 5, 4,70 mikrofarad, 10 volt' }]);
  assert.equal(wayBack.key('ArrowDown').focusLine, 0);
  wayBack.focusMoved(0);
  assert.equal(wayBack.key('copy').clipboardText, 'A475\tÉrték: 4,70 uF  10V');
  assert.equal(wayBack.key('Tab').handled, false);
  const chosen = wayBack.key('Enter');
  assert.deepEqual([chosen.close, chosen.chosen], [true, 'A475']);
  wayBack.edited('4,75uF 10V');
  const refused = wayBack.choose(0);
  assert.deepEqual([refused.beep, refused.close, refused.state.lines[0].spokenName],
    [true, false, 'Ez a sor nem jelölés, válasszon jelölést.']);
  assert.equal(wayBack.choose(-1).changed, false, 'a line that is not there');
  assert.deepEqual([wayBack.key('Escape').close, wayBack.key('Escape').chosen], [true, null]);
});
