"""Headless Chromium over the DevTools protocol, for the page's tests and
benchmark: a browser of its own (a fresh profile in a folder the caller
gives, removed after), one page, and the protocol's commands and events.
Also a small web server for the page's folder on loopback, which can gzip
as a web host does."""

import asyncio
import gzip
import http.server
import io
import json
import os
import pathlib
import shutil
import signal
import subprocess
import threading

import websockets

CHROMIUM_FLAGS = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-default-browser-check', '--mute-audio',
    '--remote-debugging-port=0', '--remote-allow-origins=*',
]


def chromium_path():
    """Chromium from PELVORA_CHROMIUM, else the first on PATH."""
    path = os.environ.get('PELVORA_CHROMIUM') or shutil.which('chromium') or shutil.which('chromium-browser')
    if not path:
        raise SystemExit('no chromium on PATH (set PELVORA_CHROMIUM)')
    return path


class Session:
    """One page's protocol session: commands, and the events it sends."""

    def __init__(self, browser, session_id):
        self.browser = browser
        self.session_id = session_id
        self.events = []

    async def send(self, method, **params):
        return await self.browser.send(method, params, self.session_id)

    async def wait_event(self, method, timeout=15.0, predicate=lambda params: True, since=0):
        deadline = asyncio.get_running_loop().time() + timeout
        while True:
            for i, (name, params) in enumerate(self.events[since:], since):
                if name == method and predicate(params):
                    return params
            if asyncio.get_running_loop().time() > deadline:
                raise TimeoutError(f'no {method} within {timeout} s')
            await asyncio.sleep(0.02)

    async def evaluate(self, expression, await_promise=True):
        result = await self.send('Runtime.evaluate', expression=expression, awaitPromise=await_promise,
                                 returnByValue=True)
        if 'exceptionDetails' in result:
            raise RuntimeError(f'{expression}: {result["exceptionDetails"]}')
        return result['result'].get('value')

    async def wait_for(self, expression, timeout=15.0):
        deadline = asyncio.get_running_loop().time() + timeout
        while True:
            try:
                if await self.evaluate(expression):
                    return
            except RuntimeError:
                pass  # the page is still on its way
            if asyncio.get_running_loop().time() > deadline:
                raise TimeoutError(f'{expression} not true within {timeout} s')
            await asyncio.sleep(0.02)


class Browser:
    """A headless Chromium with a profile in `profile_dir`, which it owns."""

    def __init__(self, profile_dir, extra_flags=()):
        self.profile_dir = pathlib.Path(profile_dir)
        self.extra_flags = list(extra_flags)
        self.process = None
        self.socket = None
        self.next_id = 0
        self.pending = {}
        self.sessions = {}
        self.reader = None

    async def __aenter__(self):
        shutil.rmtree(self.profile_dir, ignore_errors=True)
        self.profile_dir.mkdir(parents=True)
        flags = CHROMIUM_FLAGS + [f'--user-data-dir={self.profile_dir}'] + self.extra_flags
        # Chromium will not start as root with its sandbox; users are not root
        if hasattr(os, 'geteuid') and os.geteuid() == 0:
            flags.append('--no-sandbox')
        env = dict(os.environ, HOME=str(self.profile_dir), XDG_CONFIG_HOME=str(self.profile_dir / 'config'),
                   XDG_CACHE_HOME=str(self.profile_dir / 'cache'), TMPDIR=str(self.profile_dir))
        self.process = subprocess.Popen([chromium_path(), *flags, 'about:blank'], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        start_new_session=True)
        port_file = self.profile_dir / 'DevToolsActivePort'
        for _ in range(300):
            if port_file.exists() and len(port_file.read_text().split('\n')) >= 2:
                break
            if self.process.poll() is not None:
                raise RuntimeError(f'chromium ended with {self.process.returncode}')
            await asyncio.sleep(0.05)
        port, path = port_file.read_text().split('\n')[:2]
        self.socket = await websockets.connect(f'ws://127.0.0.1:{port}{path}', max_size=64 * 1024 * 1024)
        self.reader = asyncio.create_task(self._read())
        return self

    async def __aexit__(self, *exc):
        if self.reader:
            self.reader.cancel()
        if self.socket:
            await self.socket.close()
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        shutil.rmtree(self.profile_dir, ignore_errors=True)

    async def _read(self):
        async for message in self.socket:
            data = json.loads(message)
            if 'id' in data:
                future = self.pending.pop(data['id'], None)
                if future and not future.done():
                    future.set_result(data)
            elif 'sessionId' in data and data['sessionId'] in self.sessions:
                self.sessions[data['sessionId']].events.append((data['method'], data.get('params', {})))

    async def send(self, method, params=None, session_id=None):
        self.next_id += 1
        message = {'id': self.next_id, 'method': method, 'params': params or {}}
        if session_id:
            message['sessionId'] = session_id
        future = asyncio.get_running_loop().create_future()
        self.pending[self.next_id] = future
        await self.socket.send(json.dumps(message))
        reply = await asyncio.wait_for(future, 60)
        if 'error' in reply:
            raise RuntimeError(f'{method}: {reply["error"]}')
        return reply['result']

    async def new_page(self, domains=('Page', 'Runtime'), isolated=False):
        """A page; `isolated`: in a browser context of its own, with no cache,
        storage or service worker of the others."""
        params = {'url': 'about:blank'}
        if isolated:
            params['browserContextId'] = (await self.send('Target.createBrowserContext'))['browserContextId']
        target = await self.send('Target.createTarget', params)
        attached = await self.send('Target.attachToTarget', {'targetId': target['targetId'], 'flatten': True})
        session = Session(self, attached['sessionId'])
        self.sessions[session.session_id] = session
        for domain in domains:
            await session.send(f'{domain}.enable')
        return session


class _Handler(http.server.SimpleHTTPRequestHandler):
    gzip_types = ('.html', '.js', '.css', '.webmanifest', '.wasm', '.svg')

    def log_message(self, *args):
        pass

    def handle(self):
        try:
            super().handle()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser let go of a request it no longer needs

    def end_headers(self):
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / 'index.html'
        wants_gzip = self.server.gzip and 'gzip' in self.headers.get('Accept-Encoding', '')
        if not (wants_gzip and path.is_file() and path.suffix in self.gzip_types):
            return super().send_head()
        body = gzip.compress(path.read_bytes(), 9, mtime=0)
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(str(path)))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        return io.BytesIO(body)


_Handler.extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                           '.webmanifest': 'application/manifest+json', '.js': 'text/javascript',
                           '.wasm': 'application/wasm'}


class Server:
    """The folder `root` over HTTP on loopback, gzipped when `gzip`."""

    def __init__(self, root, gzip_bodies=False):
        handler = lambda *a, **k: _Handler(*a, directory=str(root), **k)  # noqa: E731
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.httpd.gzip = gzip_bodies
        self.httpd.daemon_threads = True
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)

    @property
    def url(self):
        return f'http://127.0.0.1:{self.httpd.server_address[1]}/'

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()
