// The window in a browser: a view of the window model, which the
// WebAssembly module holds (model.js loads it). The page's HTML already has
// the window as the model makes it (prerender.mjs); this binds to it, turns
// the browser's events into the model's calls and shows what the model
// answers. It decides nothing itself.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);

  let api = null;

  // ---- the browser's number format: the decimal separator of its first language

  function decimalSeparator() {
    const language = (navigator.languages && navigator.languages[0]) || navigator.language || undefined;
    let parts;
    try {
      parts = new Intl.NumberFormat(language).formatToParts(1.5);
    } catch (e) {
      parts = new Intl.NumberFormat().formatToParts(1.5);
    }
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value : '.';
  }

  // ---- the controls, as the model lays them out

  let makeup = null;
  let state = null;
  const controlElements = {};
  const menus = []; // per menu of the bar: { title, list, items: [element or null] }

  const px = (n) => `calc(var(--u) * ${n})`;
  // the model's colours: the colour scheme's ("text", "face") or its own
  const colour = (c) => ({ text: 'var(--text)', face: 'var(--face)' })[c] ?? c;

  function place(element, rect) {
    element.style.left = px(rect.x);
    element.style.top = px(rect.y);
    element.style.width = px(rect.width);
    element.style.height = px(rect.height);
  }

  // The window's elements are in the page already, made from the model's
  // make-up when the page was built (prerender.mjs); here they get their
  // handlers, in the make-up's order.
  function bindMenus() {
    const rows = [...$('menubar').children];
    makeup.menus.forEach((menu, m) => {
      const title = rows[m].querySelector('.menu-title');
      const list = rows[m].querySelector('.menu');
      const entries = [...list.children];
      const items = menu.items.map((item, i) => {
        if (item.separator) return null;
        const button = entries[i].querySelector('button');
        button.addEventListener('click', (event) => activate(m, i, event));
        return button;
      });
      title.addEventListener('click', (event) => {
        if (openMenu === m) closeMenus(true);
        else if (state.menuEnabled[m]) openAt(m, event.detail === 0 ? 'first' : 'none');
      });
      // a mouse moving along an open bar opens the menu under it; a finger's
      // tap on another title comes as the click above
      title.addEventListener('pointerenter', (event) => {
        if (event.pointerType === 'mouse' && openMenu !== null && openMenu !== m && state.menuEnabled[m])
          openAt(m, 'none');
      });
      menus.push({ title, list, items });
    });
  }

  function bindControls() {
    for (const name of Object.keys(makeup.controls)) controlElements[name] = $(name);
    const picture = document.querySelector('.chart-picture');
    const unavailable = () => {
      const note = document.createElement('div');
      note.className = 'chart-note';
      note.textContent = makeup.chartUnavailableNote;
      note.style.color = colour(makeup.chartNote.text);
      note.style.background = colour(makeup.chartNote.background);
      note.style.padding = px(makeup.chartNote.margin);
      picture.replaceWith(note);
    };
    picture.addEventListener('error', unavailable);
    showChartPicture();
  }

  // The chart's picture is fetched only now, after the module.
  function showChartPicture() {
    const picture = document.querySelector('.chart-picture');
    if (!picture || !picture.dataset.src) return;
    picture.srcset = picture.dataset.srcset;
    picture.src = picture.dataset.src;
    delete picture.dataset.src;
  }

  // ---- showing the state

  function render() {
    menus.forEach((menu, m) => {
      menu.title.setAttribute('aria-disabled', state.menuEnabled[m] ? 'false' : 'true');
    });
    for (const [name, element] of Object.entries(controlElements)) {
      const shown = state.controls[name];
      if (name === 'codeBox' || name === 'valueLine') {
        if (element.value !== shown.text) element.value = shown.text;
      } else if (name === 'credit') {
        element.textContent = shown.text;
      } else if (name === 'chart') {
        const lines = document.querySelector('.chart-lines');
        const wanted = shown.accessibleText.split('\n');
        if (lines.childElementCount !== wanted.length) {
          lines.replaceChildren(
            ...wanted.map((line) => {
              const li = document.createElement('li');
              li.textContent = line;
              return li;
            }),
          );
        }
        // the model's reading position, which a screen reader says as it moves
        [...lines.children].forEach((li, i) => (li.id = `chart-line-${i}`));
        element.setAttribute('aria-activedescendant', `chart-line-${state.chartLine}`);
      }
      if (name !== 'credit') element.setAttribute('aria-label', shown.accessibleName);
      if (shown.accessibleDescription) element.setAttribute('aria-description', shown.accessibleDescription);
      else element.removeAttribute('aria-description');
    }
    renderPad();
    followAddress();
  }

  // ---- big buttons for the next character, at a phone's width: the items
  // of the character menu the model has enabled (the bar's menus after
  // MENÜ), each chosen as that menu item is, so that the model decides

  let pad = null;
  let share = null;

  function makePad() {
    pad = document.createElement('div');
    pad.id = 'nextPad';
    pad.className = 'next-pad';
    $('client').after(pad);
    if (!navigator.share) return;
    share = document.createElement('button');
    share.type = 'button';
    share.className = 'share';
    share.textContent = 'Megosztás';
    share.addEventListener('click', () => {
      navigator.share({ title: makeup.title, text: state.controls.valueLine.text, url: location.href })
        .catch(() => {}); // the user closed the share sheet
    });
  }

  function padButton(m, i, item) {
    const button = document.createElement('button');
    button.type = 'button';
    button.tabIndex = -1; // the keyboard has the menus
    button.dataset.item = item.objectName;
    // the character big, its voltage under it
    button.textContent = item.caption.replace(/\s+/, '\n');
    // the focus stays where the model put it
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', (event) => activate(m, i, event));
    return button;
  }

  function renderPad() {
    const m = state.menuEnabled.findIndex((enabled, index) => enabled && index > 0);
    if (pad.dataset.menu !== String(m)) {
      pad.dataset.menu = String(m);
      const items = m < 0 ? [] : makeup.menus[m].items;
      pad.replaceChildren(...items.flatMap((item, i) => (item.separator ? [] : [padButton(m, i, item)])));
      if (share) pad.append(share);
    }
    if (share) share.hidden = !state.controls.valueLine.text;
  }

  // ---- the address: index.html#A475 opens with A475 entered, and the
  // address follows the code as it is entered, without new history entries

  function followAddress() {
    const code = state.controls.codeBox.text;
    const wanted = code ? `#${encodeURIComponent(code)}` : '';
    if (location.hash === wanted) return;
    history.replaceState(history.state, '', wanted || location.pathname + location.search);
  }

  function enterFromAddress(hash) {
    let code = '';
    try {
      code = decodeURIComponent(hash.slice(1));
    } catch (e) {
      code = hash.slice(1);
    }
    if (code && code !== state.controls.codeBox.text) respond(api.paste(code));
  }

  // The model forgets a refusal when the focus leaves where it was said.
  function focusMoved() {
    const focused = Object.keys(controlElements).find((name) => controlElements[name] === document.activeElement);
    api.focusMoved(focused ?? null);
    showFocusMark();
  }

  function showFocusMark() {
    const mark = $('focusMark');
    mark.replaceChildren();
    const focused = Object.keys(controlElements).find((name) => controlElements[name] === document.activeElement);
    if (!focused) return;
    // all marks are in the client area here: one the control draws is moved from its coordinates
    const { geometry, focusMarkDrawing: drawing } = makeup.controls[focused];
    const shift = shownShift(focused);
    for (const rect of drawing.rects) {
      const bar = document.createElement('div');
      const at = drawing.byClientArea ? rect : { ...rect, x: geometry.x + rect.x, y: geometry.y + rect.y };
      place(bar, { ...at, x: at.x + shift.x, y: at.y + shift.y });
      bar.style.background = colour(drawing.colour);
      mark.append(bar);
    }
  }

  // Where the page's layout shows a control away from the model's place (a
  // phone held sideways), in the model's pixels: its focus mark goes along.
  function shownShift(name) {
    const element = controlElements[name];
    const { geometry } = makeup.controls[name];
    const unit = controlElements.badge.offsetWidth / makeup.controls.badge.geometry.width;
    if (!unit) return { x: 0, y: 0 };
    return { x: Math.round(element.offsetLeft / unit - geometry.x), y: Math.round(element.offsetTop / unit - geometry.y) };
  }

  // Said once: the region is emptied first, so that the same words said
  // again are news to a screen reader, and emptied at the next event.
  let announceTimer = 0;
  function say(text) {
    const region = $('announcer');
    region.textContent = '';
    clearTimeout(announceTimer);
    if (text) announceTimer = setTimeout(() => (region.textContent = text), 50);
  }

  let audio = null;
  function beep() {
    try {
      audio = audio || new AudioContext();
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      tone.frequency.value = 880;
      gain.gain.value = 0.1;
      tone.connect(gain).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.08);
    } catch (e) {
      // no sound device: the spoken refusal stays
    }
    if (navigator.vibrate) navigator.vibrate(60);
  }

  // A tap that moves the focus to the code box should not open the phone's
  // keyboard over the page; a tap on the code box itself does.
  let lastPointer = '';
  document.addEventListener('pointerdown', (event) => (lastPointer = event.pointerType), true);
  document.addEventListener('keydown', () => (lastPointer = ''), true);

  function focusControl(name) {
    const element = controlElements[name];
    if (!element) return;
    if (element === $('codeBox')) element.inputMode = lastPointer === 'touch' ? 'none' : 'text';
    element.focus({ preventScroll: lastPointer === 'touch' });
  }

  function respond(response) {
    if (response.closeWindow) {
      restart();
      return response;
    }
    state = response.state;
    render();
    say(response.announcement);
    if (response.beep) beep();
    if (response.changed && response.focus) {
      const target = controlElements[response.focus];
      if (document.activeElement === target) say(state.controls[response.focus].accessibleName);
      else focusControl(response.focus);
    }
    if (response.openWayBack) openWayBack();
    return response;
  }

  // "Visszafelé…": what it chooses is entered as a paste of it would be
  function openWayBack() {
    const back = Object.values(controlElements).includes(focusBeforeMenu)
      ? focusBeforeMenu
      : controlElements[makeup.tabOrder[0]];
    closeMenus(false);
    self.pelvoraWayBack.open(api, decimalSeparator(), {
      beep,
      closed: (chosen) => {
        back.focus();
        if (chosen) respond(api.paste(chosen));
      },
    });
  }

  // "Kilépés": a tab cannot close itself, so the window starts afresh, as a
  // newly opened one would.
  function restart() {
    closeMenus(false);
    state = api.start(decimalSeparator());
    render();
    say('');
    focusControl(makeup.tabOrder[0]);
  }

  // ---- the menus at work

  let openMenu = null;
  let focusBeforeMenu = null;

  function enabledItems(m) {
    return menus[m].items.filter((item) => item !== null);
  }

  function openAt(m, focusItem) {
    if (openMenu === null) {
      focusBeforeMenu = document.activeElement;
    } else if (openMenu !== m) {
      closeMenus(false);
    }
    openMenu = m;
    const menu = menus[m];
    menu.list.hidden = false;
    menu.title.setAttribute('aria-expanded', 'true');
    const items = enabledItems(m);
    if (focusItem === 'first') items[0].focus();
    else if (focusItem === 'last') items[items.length - 1].focus();
    else menu.title.focus();
  }

  function closeMenus(restoreFocus) {
    for (const menu of menus) {
      menu.list.hidden = true;
      menu.title.setAttribute('aria-expanded', 'false');
    }
    const was = openMenu;
    openMenu = null;
    if (restoreFocus && was !== null) {
      const back = focusBeforeMenu && Object.values(controlElements).includes(focusBeforeMenu)
        ? focusBeforeMenu
        : controlElements[makeup.tabOrder[0]];
      back.focus();
    }
  }

  function activate(m, index, event) {
    if (event) event.preventDefault();
    chosen(api.choose(m, index));
  }

  // the access key a key press names: letters and digits by their place on
  // the keyboard, so that Alt or a layout's level does not change them
  function keyOf(event) {
    let match = /^Key([A-Z])$/.exec(event.code) || /^(?:Digit|Numpad)([0-9])$/.exec(event.code);
    if (match) return match[1];
    return event.key && event.key.length === 1 ? event.key.toUpperCase() : '';
  }

  // The model opens an enabled menu's key and refuses a disabled one's.
  function barKey(event) {
    const key = keyOf(event);
    if (!key) return false;
    const response = api.menuAccessKey(key);
    if (!response.handled) return false;
    if (response.openMenu !== null) {
      openAt(response.openMenu, 'first');
      return true;
    }
    closeMenus(false);
    respond(response);
    return true;
  }

  // What choosing an item did: the menus close, and the focus goes where
  // the model says, else back out of the bar.
  function chosen(response) {
    closeMenus(false);
    respond(response);
    if (!response.changed && !response.closeWindow && !response.openWayBack) closeMenus(true);
    if (menus.some((menu) => menu.title === document.activeElement)) focusControl(makeup.tabOrder[0]);
  }

  function menuKey(event) {
    const m = openMenu;
    const items = enabledItems(m);
    const at = items.indexOf(document.activeElement);
    switch (event.key) {
    case 'ArrowDown':
      items[(at + 1) % items.length].focus();
      return true;
    case 'ArrowUp':
      items[(at - 1 + items.length) % items.length].focus();
      return true;
    case 'Home':
      items[0].focus();
      return true;
    case 'End':
      items[items.length - 1].focus();
      return true;
    case 'ArrowRight':
    case 'ArrowLeft':
      openAt(api.menuArrow(m, event.key === 'ArrowRight').openMenu, 'first');
      return true;
    case 'Escape':
    case 'Tab':
      closeMenus(true);
      return true;
    case 'Enter':
    case ' ':
      if (at >= 0) items[at].click();
      else openAt(m, 'first');
      return true;
    default:
      break;
    }
    if (event.altKey && !event.ctrlKey) return barKey(event);
    const key = keyOf(event);
    if (!key || event.ctrlKey || event.metaKey) return false;
    const response = api.menuItemKey(m, key);
    if (response.changed || response.closeWindow || response.openWayBack) chosen(response);
    return true; // a key no item holds does nothing while the menu is open
  }

  // F10 or Alt+key reached the bar with no menu open: the bar's own keys
  function titleKey(event) {
    const m = menus.findIndex((menu) => menu.title === document.activeElement);
    if (m < 0) return false;
    switch (event.key) {
    case 'ArrowRight':
    case 'ArrowLeft':
      menus[api.menuArrow(m, event.key === 'ArrowRight').openMenu].title.focus();
      return true;
    case 'ArrowDown':
    case 'Enter':
    case ' ':
      if (state.menuEnabled[m]) openAt(m, 'first');
      return true;
    case 'Escape':
    case 'Tab':
      controlElements[makeup.tabOrder[0]].focus();
      return true;
    default:
      return false;
    }
  }

  // ---- keys, typing, the clipboard

  // Windows reports AltGr, which types characters, as Ctrl with Alt
  function heldWith(event) {
    if (event.getModifierState && event.getModifierState('AltGraph')) return { shift: event.shiftKey };
    return { shift: event.shiftKey, ctrl: event.ctrlKey, alt: event.altKey, meta: event.metaKey };
  }

  // The model's answer to a key: a menu it opens takes the keyboard on the
  // bar, its title focused (F10); a context menu is the browser's own, with
  // copy and select all; a chart line it moved to is shown.
  function keyAnswered(response) {
    if (response.openMenu !== null) {
      focusBeforeMenu = document.activeElement;
      menus[response.openMenu].title.focus();
      return true;
    }
    if (response.contextMenu) return false;
    respond(response);
    return response.handled;
  }

  function onKeyDown(event) {
    if (!api || event.isComposing || event.key === 'Unidentified' || event.key === 'Process') return;
    let taken = false;
    if (openMenu !== null) taken = menuKey(event);
    else if (event.altKey && !event.ctrlKey && !event.metaKey && barKey(event)) taken = true;
    else if (titleKey(event)) taken = true;
    else taken = keyAnswered(api.key(event.key, heldWith(event)));
    if (taken) event.preventDefault();
  }

  // A phone's keyboard types without key codes: what it left in the code
  // box is turned back into the keys it stands for, and the box again shows
  // the model's code.
  function onCodeBoxInput() {
    const box = $('codeBox');
    const typed = box.value;
    const had = state.controls.codeBox.text;
    if (typed.startsWith(had)) {
      for (const character of typed.slice(had.length)) respond(api.key(character, null));
    } else if (had.startsWith(typed)) {
      for (let n = had.length - typed.length; n > 0; --n) respond(api.key('Backspace', null));
    } else {
      respond(api.paste(typed));
    }
    box.value = state.controls.codeBox.text;
  }

  function onPaste(event) {
    if (!api) return;
    const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    event.preventDefault();
    closeMenus(false);
    respond(api.paste(text));
  }

  // what the user selected: in the focused box, or on the page
  function selectedText() {
    const focused = document.activeElement;
    if (focused && typeof focused.selectionStart === 'number' && focused.selectionStart !== null)
      return focused.value.slice(focused.selectionStart, focused.selectionEnd);
    const selection = document.getSelection();
    return selection && !selection.isCollapsed ? selection.toString() : '';
  }

  function onCopy(event) {
    if (!api) return;
    const response = respond(api.copy(selectedText()));
    if (!response.handled) return;
    event.preventDefault();
    if (response.clipboardText !== null && event.clipboardData)
      event.clipboardData.setData('text/plain', response.clipboardText);
  }

  // ---- start

  // Keys pressed and taps on the menus before the module is there wait for
  // it, in order.
  const early = [];

  function onEarlyTap(event) {
    const target = event.target.closest ? event.target.closest('.menu-title, .menu-item') : null;
    if (api || !target) return;
    early.push({ tap: target });
    event.preventDefault();
  }

  function replayTap(target) {
    target.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, detail: 1 }));
  }

  function onEarlyKey(event) {
    if (api || event.isComposing || event.key === 'Tab' || event.ctrlKey || event.metaKey) return;
    const { key, code, altKey, ctrlKey, metaKey, shiftKey } = event;
    early.push({ key, code, altKey, ctrlKey, metaKey, shiftKey, isComposing: false, preventDefault() {} });
    event.preventDefault();
  }

  async function start() {
    document.addEventListener('keydown', onEarlyKey);
    document.addEventListener('click', onEarlyTap, true);
    const linked = location.hash;
    const module = self.pelvoraModel.fetchModule();
    // the browser's number format takes a phone a good part of a second to
    // load the first time: done while the module is still on its way
    const separator = decimalSeparator();
    api = await self.pelvoraModel.load(await module);
    makeup = api.makeup();
    bindControls();
    bindMenus();
    makePad();
    const box = $('codeBox');
    const typedMeanwhile = box.value;
    state = api.start(separator);
    render();
    document.removeEventListener('keydown', onEarlyKey);
    document.removeEventListener('click', onEarlyTap, true);
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('paste', onPaste);
    document.addEventListener('copy', onCopy);
    document.addEventListener('focusin', focusMoved);
    document.addEventListener('focusout', () => setTimeout(focusMoved));
    document.addEventListener('pointerdown', (event) => {
      if (openMenu !== null && !$('menubar').contains(event.target)) closeMenus(false);
    });
    box.addEventListener('input', onCodeBoxInput);
    box.addEventListener('pointerdown', () => (box.inputMode = 'text'));
    window.addEventListener('languagechange', () => respond(api.separatorChanged(decimalSeparator())));
    if (!Object.values(controlElements).includes(document.activeElement)) focusControl(makeup.tabOrder[0]);
    else showFocusMark();
    // the marking the address names, what a phone's keyboard typed
    // meanwhile, then the keys and taps
    enterFromAddress(linked);
    window.addEventListener('hashchange', () => enterFromAddress(location.hash));
    if (typedMeanwhile) {
      box.value = typedMeanwhile;
      onCodeBoxInput();
    }
    for (const event of early.splice(0)) {
      if (event.tap) replayTap(event.tap);
      else onKeyDown(event);
    }
    document.documentElement.dataset.modelReady = String(performance.now());
    performance.mark('pelvora-model-ready');
  }

  // The service worker's own fetches wait for the module's, which they
  // would slow down on a slow link.
  function keepOffline() {
    showChartPicture();
    if (!('serviceWorker' in navigator && /^https?:$/.test(location.protocol))) return;
    // the worker keeps the chart's picture as it passes: the one this page
    // shows went by before the worker was there, so it is asked for again
    // (from the browser's cache) once the worker serves the page
    const keepPicture = () => {
      const picture = document.querySelector('.chart-picture');
      if (picture && picture.currentSrc) fetch(picture.currentSrc).catch(() => {});
    };
    navigator.serviceWorker.addEventListener('controllerchange', keepPicture);
    navigator.serviceWorker.register('sw.js').catch((error) => console.error(error));
  }

  start()
    .catch((error) => {
      say('Az oldal nem tudott elindulni.');
      console.error(error);
    })
    .finally(keepOffline);
})();
