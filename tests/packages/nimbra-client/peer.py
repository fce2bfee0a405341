"""A realtime backend that shares no code with the client: peer.py SETTINGS [CERTIFICATE]

It prints its port and serves until its output is closed. A Hello is echoed, unless its message is one of the
orders in `obey`.
"""
import asyncio
import base64
import json
import os
import select
import ssl
import struct
import sys

import brotli
import websockets

ANSWER, NOTIFY, PONG = range(3)
WORD = 0xFFFFFFFF
DELTA = 0x9E3779B9

with open(sys.argv[1]) as file:
    settings = json.load(file)
KEY, MARKER = settings["_teakeyArr"], bytes(settings["_magicNumber"])

journal = {"paths": [], "logins": [], "frames": [], "closes": [], "pings": 0}
# What becomes of the next logins: "refuse", "ignore" or "garble".
login_fates = []


def xxtea(data, sign):
    v = list(struct.unpack(f"<{len(data) // 4}I", data))
    n = len(v)
    for turn in range(1, 7 + 52 // n)[::sign]:
        total = turn * DELTA & WORD
        for p in range(n)[::sign]:
            z, y = v[p - 1], v[(p + 1) % n]
            key = KEY[p & 3 ^ total >> 2 & 3]
            v[p] = v[p] + sign * ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4) ^ (total ^ y) + (key ^ z)) & WORD
    return struct.pack(f"<{n}I", *v)


def encrypt(payload):
    padding = -(len(payload) + 5) % 8
    return xxtea(payload + bytes(padding) + MARKER + bytes([padding]), 1)


def decrypt(data):
    frame = xxtea(data, -1)
    assert frame[-5:-1] == MARKER and len(frame) % 8 == 0
    return frame[: len(frame) - 5 - frame[-1]]


def decode(message):
    if isinstance(message, str):
        return decrypt(base64.b64decode(message)).decode()
    return brotli.Decompressor().process(decrypt(message)).decode()


async def send(socket, kind, body=None):
    text = json.dumps({"type": kind, "responseJson": None if body is None else json.dumps(body)}).encode()
    if len(text) < 400:
        await socket.send(base64.b64encode(encrypt(text)).decode())
    else:
        frame = encrypt(brotli.compress(text, quality=4))
        await socket.send([frame[:9], frame[9:]])


async def log_in(socket, request):
    journal["logins"].append(request)
    fate = login_fates.pop(0) if login_fates else request["userData"]
    if fate == "garble":
        await socket.send("nonsense")
    elif fate == "kick":
        await socket.close(reason="Kickout")
    elif fate != "ignore":
        await send(socket, ANSWER, {"response": {"errorCode": 4 * (fate == "refuse")}, "context": request["context"]})


async def obey(socket, message):
    order, _, argument = message.partition(" ")
    if order == "drop":
        login_fates.extend(argument.split())
        return socket.transport.abort()
    if order == "close":
        return await socket.close(reason=argument)
    if order == "garbage":
        kinds = {"text": "not Base64!", "short": b"\1", "bytes": os.urandom(64), "json": encrypt(brotli.compress(b"["))}
        return await socket.send(kinds[argument])
    if order == "broken-frame":
        return socket.transport.write(b"\xff" * 32)
    if order == "freeze":
        return socket.transport.pause_reading()
    if order == "slow":
        await asyncio.sleep(float(argument))
    if order == "notify":
        await send(socket, NOTIFY, argument)
    if order == "surplus":
        await send(socket, PONG)
        await send(socket, 9)
        await send(socket, ANSWER, {"message": message})
    await send(socket, ANSWER, {"message": json.dumps(journal) if order == "journal" else message})


async def serve(socket):
    journal["paths"].append(socket.path)
    try:
        async for message in socket:
            text = decode(message)
            envelope = json.loads(text)
            method = "{interfaceName}/{methodName}".format(**envelope["methodInfo"])
            if method == "builtin/ping":
                journal["pings"] += 1
                await send(socket, PONG)
            elif method == "IAccountRpc/Login":
                await log_in(socket, json.loads(envelope["requestJson"]))
            elif method == "ITestRpc/Hello":
                journal["frames"].append([len(text.encode("utf-16-le")) // 2, type(message).__name__])
                await obey(socket, json.loads(envelope["requestJson"])["message"])
    except websockets.ConnectionClosed:
        pass
    journal["closes"].append(socket.close_code)


def wait_until_output_closes():
    watch = select.poll()
    watch.register(sys.stdout, select.POLLERR)
    watch.poll()
    os._exit(0)


async def main():
    tls = None
    if len(sys.argv) > 2:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(sys.argv[2])
    server = await websockets.serve(serve, "127.0.0.1", 0, ssl=tls, ping_interval=None)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.to_thread(wait_until_output_closes)


asyncio.run(main())
