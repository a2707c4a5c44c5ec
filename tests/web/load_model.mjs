// The page's own model.js over a module built for the page, in Node.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';

globalThis.self = globalThis;
createRequire(import.meta.url)(new URL('../../web/model.js', import.meta.url).pathname);

export async function loadModel(modulePath) {
  return self.pelvoraModel.load(await readFile(modulePath));
}
