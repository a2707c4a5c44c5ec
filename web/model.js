// The window model in the WebAssembly module, as JavaScript calls: the
// export layer's functions (web/exports.h) with text in and JSON out. The
// page and the tests in Node both load the module through it.
'use strict';

self.pelvoraModel = {
  // The module beside the page: from a web server pelvora.wasm, compiled as
  // it arrives (the page preloads it); from the file system, where a page
  // may not fetch a .wasm, the same bytes as base64 in pelvora-module.js.
  async fetchModule() {
    if (location.protocol === 'file:') {
      await new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = 'pelvora-module.js';
        script.onload = resolve;
        script.onerror = () => reject(new Error('pelvora-module.js did not load'));
        document.head.append(script);
      });
      const text = atob(self.pelvoraModule);
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      return bytes;
    }
    return fetch('pelvora.wasm', { credentials: 'same-origin' });
  },

  // `source`: the module's bytes, or a fetch of them
  async load(source) {
    let instance;
    if (source instanceof Uint8Array) {
      ({ instance } = await WebAssembly.instantiate(source, {}));
    } else {
      const response = await source;
      if (!response.ok) throw new Error(`pelvora.wasm: ${response.status}`);
      // a host that does not call it application/wasm still serves its bytes
      ({ instance } = await WebAssembly.instantiateStreaming(response.clone(), {})
        .catch(async () => WebAssembly.instantiate(await response.arrayBuffer(), {})));
    }
    const ex = instance.exports;
    ex._initialize();
    // the export layer's bits of the modifiers
    const modifierBits = (held) =>
      held ? (held.shift ? 1 : 0) | (held.ctrl ? 2 : 0) | (held.alt ? 4 : 0) | (held.meta ? 8 : 0) : 0;
    const encoder = new TextEncoder();
    const decoder = new TextDecoder();
    const answer = (pointer) =>
      JSON.parse(decoder.decode(new Uint8Array(ex.memory.buffer, pointer, ex.pelvora_output_length())));
    const put = (text, buffer = ex.pelvora_input) => {
      const bytes = encoder.encode(text);
      const pointer = buffer(bytes.length);
      new Uint8Array(ex.memory.buffer, pointer, bytes.length).set(bytes);
      return bytes.length;
    };
    // the way back's small window has buffers of its own
    const wayBackAnswer = (pointer) => JSON.parse(
      decoder.decode(new Uint8Array(ex.memory.buffer, pointer, ex.pelvora_way_back_output_length())));
    const wayBackPut = (text) => put(text, ex.pelvora_way_back_input);
    const wayBackKeys = ['Enter', 'Escape', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'copy'];
    return {
      start: (separator) => answer(ex.pelvora_start(put(separator))),
      makeup: () => answer(ex.pelvora_makeup()),
      state: () => answer(ex.pelvora_state()),
      choose: (menu, index) => answer(ex.pelvora_choose(menu, index)),
      // key: the DOM's name of the key (KeyboardEvent.key); held: { shift,
      // ctrl, alt, meta }, the modifiers held with it (AltGr, which types, none)
      key: (key, held) => answer(ex.pelvora_key(put(key), modifierBits(held))),
      paste: (text) => answer(ex.pelvora_paste(put(text))),
      // selection: what the user selected in the focused control, '' for none
      copy: (selection) => answer(ex.pelvora_copy(put(selection || ''))),
      menuAccessKey: (key) => answer(ex.pelvora_menu_access_key(key.codePointAt(0) ?? 0)),
      // in the open menu (its place on the bar): an item's key, Left or Right
      menuItemKey: (menu, key) => answer(ex.pelvora_menu_item_key(menu, key.codePointAt(0) ?? 0)),
      menuArrow: (menu, forward) => answer(ex.pelvora_menu_arrow(menu, forward ? 1 : 0)),
      // the control the focus went to (a key of the state's controls), or null
      focusMoved: (control) => ex.pelvora_focus_moved(put(control ?? '')),
      separatorChanged: (separator) => answer(ex.pelvora_separator_changed(put(separator))),
      wayBack: {
        open: (separator) => wayBackAnswer(ex.pelvora_way_back_open(wayBackPut(separator))),
        makeup: () => wayBackAnswer(ex.pelvora_way_back_makeup()),
        edited: (text) => wayBackAnswer(ex.pelvora_way_back_edited(wayBackPut(text))),
        // key: 'Enter', 'Escape', 'ArrowUp', 'ArrowDown', 'Home', 'End' (as a
        // KeyboardEvent names them) or 'copy'; any other is not the small window's
        key: (key) => wayBackAnswer(ex.pelvora_way_back_key(wayBackKeys.indexOf(key))),
        choose: (line) => wayBackAnswer(ex.pelvora_way_back_choose(line)),
        // the answer line the focus went to, or null for the entry line
        focusMoved: (line) => ex.pelvora_way_back_focus_moved(line === null ? -1 : line),
      },
    };
  },
};
