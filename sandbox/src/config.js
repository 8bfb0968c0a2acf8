import { clientId, realm, redirectUri } from './identity/client.js';
import { capsuleId } from './backend/demo.js';
import { greenhousePictures, pictureWidthInCm } from './seed/places.js';

/** The configuration with which the app talks to this sandbox. */
export function appConfig({ backendUrl, identityUrl, caFile, storage, password }) {
  const graphQLUrl = `${backendUrl}/graphql`;
  return {
    backend: {
      productionURL: graphQLUrl,
      developmentURL: graphQLUrl,
      applicationState: 'Development',
      clientID: clientId,
      timeoutRequest: 30,
    },
    identity: {
      baseUrl: identityUrl,
      realm,
      clientId,
      redirectUri,
      saveLoginCredentialsToDisk: true,
      dummyUsername: 'owner',
      dummyPassword: password,
      animateShowHide: false,
      animateShowHideDurationSecs: 0.25,
      displayWebViewToolbar: false,
      hideWebViewUntilValidUrlLoaded: true,
      useUrlLoadingTimeout: true,
      urlLoadingTimeoutSecs: 30,
    },
    network: { extraCaFile: caFile, connectivityUrl: `${backendUrl}/health` },
    demo: {
      graphQLUrl,
      subscriptionUrl: graphQLUrl,
      capsuleId,
      modelUrl: storage.url('seed/greenhouse.glb'),
      layerUrl: storage.url('seed/irrigation.glb'),
      propUrl: storage.url('seed/pump.glb'),
      propThumbnailUrl: storage.url('seed/pump-icon.png'),
      crateUrl: storage.url('seed/crate.glb'),
      crateThumbnailUrl: storage.url('seed/crate-icon.png'),
      imageUrl: storage.url('seed/tomato-rows.jpg'),
      videoUrl: storage.url('seed/walkthrough.mp4'),
      audioUrl: storage.url('seed/pump-noise.mp3'),
      pictures: greenhousePictures.map(({ id, key, position, yawDegrees }) => ({
        anchorId: id,
        url: storage.url(key),
        sizeInCm: pictureWidthInCm,
        position,
        yawDegrees,
      })),
    },
  };
}
