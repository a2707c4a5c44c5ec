// Every marking the menus can form, typed into the page's model one key at a
// time, against the lines the Linux pelvora-decode prints for them: the value
// line shown and the line copied, under the C locale (".") and Hungarian (",").
//   LOCPATH=build/locales node all_markings.mjs MODULE PELVORA_DECODE
import { execFileSync } from 'node:child_process';
import { loadModel } from './load_model.mjs';

const [modulePath, decodePath] = process.argv.slice(2);
const api = await loadModel(modulePath);

// the characters each menu offers, from the model's own menus
const offered = api.makeup().menus.slice(1).map((menu) => menu.items.map((item) => item.caption[0]));
let markings = [''];
for (const characters of offered) markings = markings.flatMap((start) => characters.map((c) => start + c));

let failed = markings.length !== 8100;
for (const [locale, separator] of [['C.UTF-8', '.'], ['hu_HU.UTF-8', ',']]) {
  const printed = execFileSync(decodePath, [], {
    input: markings.join('\n') + '\n', env: { ...process.env, LC_ALL: locale }, encoding: 'utf8',
  }).split('\n');
  let same = 0;
  markings.forEach((marking, i) => {
    api.start(separator);
    let response;
    for (const c of marking) response = api.key(c, null);
    const shown = `${response.state.controls.codeBox.text}\t${response.state.controls.valueLine.text}`;
    const copied = api.copy('').clipboardText;
    if (shown === printed[i] && copied === printed[i]) ++same;
    else if (i - same < 10) console.error(`${marking} (${locale}): shown ${JSON.stringify(shown)}, copied ` +
                                          `${JSON.stringify(copied)}, pelvora-decode ${JSON.stringify(printed[i])}`);
  });
  console.log(`${locale}: ${same} of ${markings.length} markings as pelvora-decode gives them`);
  failed ||= same !== markings.length;
}
process.exit(failed ? 1 : 0);
