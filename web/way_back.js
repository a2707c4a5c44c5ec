// "Visszafelé…" in the page: the small window that finds the marking for a
// capacitance and a voltage, a <dialog> drawn from the model's way back
// (model.js's api.wayBack). The answer follows the entry line as the user
// types; a chosen marking goes to the main window, which enters it as a
// paste. It decides nothing itself.
'use strict';

self.pelvoraWayBack = {
  // Opens it over the window. `hooks`: beep(), and closed(chosen), called
  // once it has closed, with the marking chosen or null.
  open(api, separator, hooks) {
    const wayBack = api.wayBack;
    const makeup = wayBack.makeup();
    const dialog = document.createElement('dialog');
    dialog.id = makeup.windowObjectName;
    dialog.className = 'way-back';
    dialog.setAttribute('aria-labelledby', 'wayBackTitle');
    const title = document.createElement('h2');
    title.id = 'wayBackTitle';
    title.className = 'way-back-title';
    title.textContent = makeup.title;
    const label = document.createElement('label');
    label.id = makeup.labelObjectName;
    label.htmlFor = makeup.entryObjectName;
    label.textContent = makeup.labelText;
    const entry = document.createElement('input');
    entry.id = makeup.entryObjectName;
    entry.className = 'way-back-entry';
    // a phone's full keyboard: a request holds letters too ("uF", "10V"), which
    // a decimal keypad lacks, and its decimal key (',' or '.') reads either
    // way; nothing corrected or capitalised
    Object.assign(entry, {
        type: 'text', inputMode: 'text', autocomplete: 'off', autocapitalize: 'off', spellcheck: false,
    });
    entry.setAttribute('autocorrect', 'off');
    entry.setAttribute('autocapitalize', 'off');
    entry.setAttribute('enterkeyhint', 'go');
    const lines = document.createElement('ul');
    lines.id = makeup.linesObjectName;
    lines.className = 'way-back-lines';
    lines.setAttribute('role', 'listbox');
    lines.setAttribute('aria-label', makeup.linesAccessibleName);
    const announcer = document.createElement('div');
    announcer.className = 'announcer';
    announcer.setAttribute('role', 'status');
    announcer.setAttribute('aria-live', 'polite');
    announcer.setAttribute('aria-atomic', 'true');
    for (const [element, name] of [[dialog, makeup.windowObjectName], [label, makeup.labelObjectName],
      [entry, makeup.entryObjectName], [lines, makeup.linesObjectName]]) element.dataset.objectName = name;
    dialog.append(title, label, entry, lines, announcer);
    document.body.append(dialog);

    let state = null;
    let timer = 0;
    // emptied first, so that the same words again are news to a screen reader
    const say = (text) => {
      announcer.textContent = '';
      clearTimeout(timer);
      if (text) timer = setTimeout(() => (announcer.textContent = text), 50);
    };
    const lineOf = (element) => [...lines.children].indexOf(element);

    function render(changed) {
      entry.setAttribute('aria-label', state.entryName);
      // the answer in words, with the lines it sums up
      if (state.spokenAnswer) lines.setAttribute('aria-description', state.spokenAnswer);
      else lines.removeAttribute('aria-description');
      if (changed) {
        lines.replaceChildren(...state.lines.map((line) => {
          const li = document.createElement('li');
          li.setAttribute('role', 'option');
          li.tabIndex = -1;
          li.textContent = line.text;
          if (!line.marking) li.className = 'way-back-note';
          return li;
        }));
      }
      state.lines.forEach((line, i) => {
        const li = lines.children[i];
        li.setAttribute('aria-label', line.spokenName);
        li.setAttribute('aria-selected', String(i === state.focusedLine));
      });
    }

    function respond(response) {
      state = response.state;
      render(response.changed);
      if (response.beep) hooks.beep();
      if (response.focusLine !== null) lines.children[response.focusLine].focus();
      if (response.focusEntry) entry.focus();
      say(response.announcement);
      if (response.close) {
        clearTimeout(timer);
        dialog.close();
        dialog.remove();
        hooks.closed(response.chosen);
      }
      return response;
    }

    entry.addEventListener('input', () => respond(wayBack.edited(entry.value)));
    dialog.addEventListener('keydown', (event) => {
      // its keys are its own, never the main window's
      event.stopPropagation();
      if (event.isComposing || event.altKey || event.ctrlKey || event.metaKey) return;
      if (respond(wayBack.key(event.key)).handled) event.preventDefault();
    });
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      respond(wayBack.key('Escape'));
    });
    dialog.addEventListener('focusin', (event) => {
      const line = lineOf(event.target);
      wayBack.focusMoved(line >= 0 ? line : null);
      render(false);
    });
    // a double click, or a finger's tap
    lines.addEventListener('dblclick', (event) => {
      const line = lineOf(event.target.closest('li'));
      if (line >= 0) respond(wayBack.choose(line));
    });
    lines.addEventListener('pointerup', (event) => {
      const line = lineOf(event.target.closest('li'));
      if (event.pointerType === 'touch' && line >= 0) respond(wayBack.choose(line));
    });
    // the entry line's own clipboard; a line's copy is the model's
    dialog.addEventListener('paste', (event) => event.stopPropagation());
    dialog.addEventListener('copy', (event) => {
      event.stopPropagation();
      if (lineOf(document.activeElement) < 0) return;
      const response = respond(wayBack.key('copy'));
      if (response.clipboardText !== null && event.clipboardData) {
        event.preventDefault();
        event.clipboardData.setData('text/plain', response.clipboardText);
      }
    });

    respond(wayBack.open(separator));
    dialog.showModal();
    entry.focus();
    return dialog;
  },
};
