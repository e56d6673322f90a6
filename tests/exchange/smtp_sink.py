#!/usr/bin/env python3
"""A loopback SMTP server for the mail tests (aiosmtpd).

Usage: smtp_sink.py OUTDIR MODE [CERT KEY] [USER PASSWORD] [--silent-after-greeting | --refuse-sender]
MODE: plain (no TLS), starttls (offers STARTTLS; login only after it), smtps (TLS from the first byte).
--silent-after-greeting: greets, then never answers again. --refuse-sender: answers MAIL FROM with 550.
Prints "PORT <n>" once listening; runs until its standard input closes. Each message received is
written to OUTDIR/<n>/: raw.eml, envelope.txt (sender and recipients), subject.txt, body.txt (the
decoded text part) and one file per attachment under its own name (decoded bytes).
"""
import asyncio
import email
import email.policy
import os
import random
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class Sink:
    def __init__(self, out):
        self.out = out
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        folder = os.path.join(self.out, str(self.count))
        os.makedirs(folder + ".part")
        raw = envelope.original_content or envelope.content
        with open(os.path.join(folder + ".part", "raw.eml"), "wb") as f:
            f.write(raw)
        with open(os.path.join(folder + ".part", "envelope.txt"), "w", encoding="utf-8") as f:
            f.write(envelope.mail_from + "\n" + "\n".join(envelope.rcpt_tos) + "\n")
        msg = email.message_from_bytes(raw, policy=email.policy.default)
        with open(os.path.join(folder + ".part", "subject.txt"), "w", encoding="utf-8") as f:
            f.write(str(msg["subject"]))
        for part in msg.walk():
            if part.is_multipart():
                continue
            name = part.get_filename()
            if name:
                with open(os.path.join(folder + ".part", name), "wb") as f:
                    f.write(part.get_payload(decode=True))
            elif part.get_content_type() == "text/plain":
                with open(os.path.join(folder + ".part", "body.txt"), "w", encoding="utf-8", newline="") as f:
                    f.write(part.get_content())
        os.rename(folder + ".part", folder)
        return "250 Message accepted for delivery"


class SilentAfterGreeting(Sink):
    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        await asyncio.Event().wait()


class RefusingSender(Sink):
    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        return "550 5.7.1 Sender rejected by policy"


def free_port():
    # Below 32768: the stored port (info.MLPort) is a 16-bit integer.
    for _ in range(200):
        port = random.randint(10000, 32767)
        with socket.socket() as s:
            try:
                s.bind(("127.0.0.1", port))
                return port
            except OSError:
                continue
    raise SystemExit("no free port")


def main():
    flags = [a for a in sys.argv[1:] if a.startswith("--")]
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    out, mode = args[0], args[1]
    rest = args[2:]
    context = None
    if mode in ("starttls", "smtps"):
        cert, key = rest[0], rest[1]
        rest = rest[2:]
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(cert, key)
    user = password = None
    if rest:
        user, password = rest[0].encode(), rest[1].encode()

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and auth_data.login == user and auth_data.password == password
        # Not handled: aiosmtpd then answers a failure with 535 itself (handled, it would say nothing).
        return AuthResult(success=ok, handled=False)

    kwargs = {}
    if user is not None:
        kwargs["authenticator"] = authenticator
        # aiosmtpd counts only STARTTLS as TLS; on SMTPS the whole session is encrypted anyway.
        kwargs["auth_require_tls"] = mode == "starttls"
        kwargs["auth_required"] = True
    if mode == "starttls":
        kwargs["tls_context"] = context
        kwargs["require_starttls"] = True
    elif mode == "smtps":
        kwargs["ssl_context"] = context
    port = free_port()
    handler = Sink(out)
    if "--silent-after-greeting" in flags:
        handler = SilentAfterGreeting(out)
    elif "--refuse-sender" in flags:
        handler = RefusingSender(out)
    controller = Controller(handler, hostname="127.0.0.1", port=port, **kwargs)
    controller.start()
    print("PORT", port, flush=True)
    sys.stdin.read()
    controller.stop()


if __name__ == "__main__":
    main()
