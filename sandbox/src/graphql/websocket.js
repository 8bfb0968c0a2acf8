import { execute, subscribe } from 'graphql';
import { CloseCode, handleProtocols, makeServer } from 'graphql-ws';
import { WebSocketServer } from 'ws';
import { asGraphQLError } from '../control/faults.js';
import { markIntegers, replacer, reviver, unmarkIntegers } from '../support/exact-json.js';
import { Context } from './context.js';
import { formatError } from './errors.js';
import { operationNameOf, readDocument, schema } from './schema.js';

const path = '/graphql';

async function* faultMessages({ error, body }) {
  yield* error ? [{ errors: [asGraphQLError(error)] }] : [body ?? []].flat();
}

/** Resolves to the arguments of the execution, or to the errors that refuse it. */
async function prepare(services, { connectionParams, extra: { socket, headers } }, { payload }) {
  const { query, variables, operationName } = payload;
  const operation = operationNameOf(payload);
  const call = { method: 'WS', path, operation, query, variables, headers, connectionParams };
  const fault = await services.traffic.observe(call);
  if (fault?.drop || fault?.status) socket.terminate();

  const { document, errors } = readDocument(query);
  if (errors.length > 0) return errors;
  const credentials = { authorization: connectionParams?.Authorization, organization: headers.organization };
  const contextValue = await Context.create(services, credentials);
  return { schema, document, operationName, variableValues: variables, contextValue, fault };
}

const unlessFaulted = (perform) => (args) => (args.fault ? faultMessages(args.fault) : perform(args));

/** Serves the graphql-transport-ws protocol on the HTTPS server. */
export function acceptSubscriptions(server, services) {
  const protocol = makeServer({
    onSubscribe: (connection, message) => prepare(services, connection, message),
    execute: unlessFaulted(execute),
    subscribe: unlessFaulted(subscribe),
    onError: (connection, message, errors) => errors.map(formatError),
    jsonMessageReviver: reviver,
    jsonMessageReplacer: replacer,
  });

  function open(socket, { headers }) {
    const fail = (error) => {
      console.error(error);
      socket.close(CloseCode.InternalServerError, 'Internal error');
    };
    const transport = {
      protocol: socket.protocol,
      send: (text) => socket.send(unmarkIntegers(text)),
      close: (code, reason) => socket.close(code, reason),
      onMessage: (receive) => socket.on('message', (data) => receive(markIntegers(String(data))).catch(fail)),
    };
    const closed = protocol.opened(transport, { socket, headers });
    socket.on('error', () => socket.terminate());
    socket.once('close', (code, reason) => closed(code, String(reason)).catch(fail));
  }

  const sockets = new WebSocketServer({ noServer: true, path, handleProtocols });
  server.on('upgrade', (request, socket, head) => sockets.handleUpgrade(request, socket, head, open));
}
